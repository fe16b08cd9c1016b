/*
 * Works out the lobby's gifts from the tuning tables: coins by the hour, and coins for a practice
 * goal.
 */
#include "foundation/tables/lobby_rules.h"

#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"

namespace brimbo {

DateTime HotTimeClock(DateTime serverTime) {
    constexpr int HOURS_AHEAD = 9;
    return serverTime.AddHours(HOURS_AHEAD);
}

std::optional<HotTime> HotTimeAt(int hour) {
    for (int i = 0; i < std::ssize(UserManager::_hotTimeReward); ++i) {
        const Etc_Data& row = DataManager::GetEtcData(fmt::format("hot_time_{}", i + 1));
        // The end is exclusive: a window from 12 to 14 holds 12 and 13.
        if (row._min <= hour && hour < row._max) return HotTime{i, row.GetIntValue()};
    }
    return std::nullopt;
}

int PracticeGoalReward(int bonusLevel) {
    const StaffAttributeData* bonus = DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::LOBBY_BONUS);
    // Rounds before multiplying: 2.4 at level 5 gives 10, not 12.
    return bonus && bonusLevel > 0 ? RoundToInt(bonus->_upValue) * bonusLevel : 1;
}

}  // namespace brimbo
