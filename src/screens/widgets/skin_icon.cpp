/*
 * Draws a skin as a portrait sprite over a backdrop in its card colour, both looked up from the
 * skin's id whenever Show is called.
 */
#include "screens/widgets/skin_icon.h"

#include <fmt/core.h>

#include "base/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "foundation/resources/resource_manager.h"

namespace brimbo {
namespace {

Color CardColor(std::string_view skinID) {
    const DataNode colors = Assets::Data("Data/card_colors");
    // A skin with no entry of its own takes the colour under "default", so the data must keep that
    // key.
    return colors[colors.Has(skinID) ? skinID : "default"].As<Color>();
}

}  // namespace

void SkinIcon::Describe(Schema& schema) {
    schema.Field("portrait", &SkinIcon::_portrait).Field("backdrop", &SkinIcon::_backdrop);
}

std::string SkinIcon::SpritePath(std::string_view skinID) {
    return fmt::format("Raw/UI/Icon/Character/icon_skin_{}", skinID);
}

void SkinIcon::Show(std::string_view skinID) {
    _portrait->Source(ResourceManager::LoadSprite(SpritePath(skinID)));
    _backdrop->Tint(CardColor(skinID));
}

}  // namespace brimbo
