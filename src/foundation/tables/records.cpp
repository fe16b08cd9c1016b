/*
 * Rounds tuning values to whole numbers and rolls a box's entries one by one, as coins or as cards
 * from the skin catalogue.
 */
#include "foundation/tables/records.h"

#include "base/math.h"
#include "base/random.h"
#include "foundation/tables/data_manager.h"

namespace brimbo {
namespace {

RewardData RollCoins(const Box_Data& box) {
    constexpr int STEP = 10;
    // Rolls in tens, with 1 added because the upper end is exclusive: 20 to 50 gives 20, 30, 40 or
    // 50.
    return {"", STEP * Random::Range(box._coinStart / STEP, box._coinEnd / STEP + 1)};
}

RewardData RollCards(const Box_Data& box, const std::vector<std::string>& skins) {
    return {skins[Random::Range(0, static_cast<int>(skins.size()))], Random::Range(box._start, box._end + 1)};
}

}  // namespace

int Etc_Data::GetIntMax() const {
    return RoundToInt(_max);
}

int Etc_Data::GetIntMin() const {
    return RoundToInt(_min);
}

int Etc_Data::GetIntValue() const {
    return RoundToInt(_value);
}

std::vector<RewardData> Box_Data::MakeRandomData() const {
    const std::vector<std::string> skins = DataManager::GetSkinIDs();
    std::vector<RewardData> rewards;
    for (int i = 0; i < _count; ++i) {
        // Rate 0 needs its own test, as a draw of exactly 0 would pass the comparison.
        const bool coins = skins.empty() || (_coinRate > 0 && Random::Range(0.0f, 1.0f) <= _coinRate);
        rewards.push_back(coins ? RollCoins(*this) : RollCards(*this, skins));
    }
    return rewards;
}

}  // namespace brimbo
