/*
 * Counts down to the midnight after the profile's shop time, by the server manager's clock.
 */
#include "screens/shop/shop_countdown.h"

#include "engine/ui/graphics/label.h"
#include "foundation/profile/user_manager.h"
#include "foundation/util/util.h"
#include "services/server_manager.h"

namespace brimbo {

int64_t ShopCountdown::SecondsLeft() {
    // Date() drops the time of day, so a shop time of 15:30 on the 4th gives 00:00 on the 5th.
    const int64_t boundary = UserManager::_shopTime.AddDays(1).Date().Ticks() / TICKS_PER_SECOND;
    return std::max<int64_t>(boundary - ServerManager::GetNetworkTime(true), 0);
}

void ShopCountdown::ShowOn(Label& label) {
    const int64_t left = SecondsLeft();
    // Text is made only when the second changes. The start value of -1 is never a time left, so
    // the first call writes. Each label needs its own countdown.
    if (std::exchange(_shown, left) != left) label.Text(Util::TimeToStringHMS(left));
}

}  // namespace brimbo
