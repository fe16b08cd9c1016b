// What the lobby gives away, and when.
#pragma once

#include <optional>

#include "base/date_time.h"

namespace brimbo {

/// The hours of the day in which a visit is worth a gift.
struct HotTime {
    int index = 0;  ///< Into the profile's `_hotTimeReward`.
    int coins = 0;
};

/// The clock by which hot times are set, nine hours ahead of the server's.
DateTime HotTimeClock(DateTime serverTime);
/// The first window that holds this hour of that clock.
std::optional<HotTime> HotTimeAt(int hour);

/// Coins for a goal in practice, with the staff's bonus at that level.
int PracticeGoalReward(int bonusLevel);

/// The factor on a lobby video's coins, for a roll of 0 to 99.
constexpr int AdMultiplier(int roll) {
    return roll < 35 ? 1 : roll < 70 ? 3 : 5;
}

}  // namespace brimbo
