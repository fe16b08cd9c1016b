/*
 * Registers TeamKit under its name and ties two sprite path prefixes to the functions that make
 * their pictures.
 */
#include "match/cast/install.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/sprite.h"
#include "match/cast/portraits.h"
#include "match/cast/team_kit.h"

namespace brimbo {

void InstallCast() {
    RegisterComponent<TeamKit>("TeamKit");
    Sprite::Provide("Raw/UI/Icon/Character/icon_skin_", SkinPortrait);
    Sprite::Provide("Raw/UI/Icon/Celebration/icon_", CelebrationPicture);
}

}  // namespace brimbo
