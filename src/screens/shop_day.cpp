/*
 * Compares the profile's shop day with a given time, and moves the profile on when a later day has
 * come.
 */
#include "screens/shop_day.h"

#include "foundation/profile/user_manager.h"
#include "services/server_manager.h"

namespace brimbo::ShopDay {

bool Turn(DateTime serverTime) {
    // Only dates are compared, so a second call on the same day, or an earlier time, changes
    // nothing.
    if (UserManager::_shopTime >= serverTime.Date()) return false;
    UserManager::_shopTime = serverTime.Date();
    UserManager::ResetShopSkin();
    UserManager::ResetHotTime();
    return true;
}

int64_t SecondsLeft() {
    const int64_t boundary = UserManager::_shopTime.AddDays(1).Date().Ticks() / TICKS_PER_SECOND;
    return std::max<int64_t>(boundary - ServerManager::GetNetworkTime(true), 0);
}

}  // namespace brimbo::ShopDay
