/*
 * Measures a skin's held cards against what its next level needs.
 */
#include "foundation/profile/user_skin_data.h"

#include <algorithm>

#include "foundation/tables/data_manager.h"

namespace brimbo {

int UserSkinData::GetNextCount() const {
    return DataManager::GetUpgradeCount(_level);
}

float UserSkinData::GetLevelRate() const {
    const int needed = GetNextCount();
    // The first test also prevents a division by zero. Holding 3 of 4 cards gives 0.75, and 9 of 4
    // gives 1.
    return needed < 1 ? 1.0f : std::min(static_cast<float>(_count) / static_cast<float>(needed), 1.0f);
}

bool UserSkinData::HasCardsForUpgrade() const {
    const int needed = GetNextCount();
    return needed >= 1 && _count >= needed;
}

}  // namespace brimbo
