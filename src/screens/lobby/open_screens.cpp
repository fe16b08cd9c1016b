/*
 * Checks five windows in turn and stops at the first that exists and is active in the hierarchy;
 * one that is merely hidden does not count.
 */
#include "screens/lobby/open_screens.h"

#include "engine/scene/scene_object.h"
#include "screens/celebrations/celebration_ui.h"
#include "screens/leagues/league_ui.h"
#include "screens/shop/shop_ui.h"
#include "screens/skins/skin_ui.h"
#include "screens/staff/upgrade_ui.h"

namespace brimbo {

bool IsAnyScreenOpen() {
    return IsOpen<ShopUI>() || IsOpen<SkinUI>() || IsOpen<CelebrationUI>() || IsOpen<UpgradeUI>() || IsOpen<LeagueUI>();
}

}  // namespace brimbo
