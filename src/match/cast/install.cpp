#include "match/cast/install.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/sprite.h"
#include "match/cast/portraits.h"
#include "match/cast/team_kit.h"

namespace brimbo {

void InstallCast() {
    RegisterComponent<TeamKit>("TeamKit");
}

}  // namespace brimbo
