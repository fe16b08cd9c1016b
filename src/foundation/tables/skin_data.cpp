/*
 * Turns one catalogue item's JSON into base numbers, then derives a character's stats and gauge
 * from them at a given level. SetData fills the fields first; the getters store nothing, so the
 * caller passes the level each time.
 */
#include "foundation/tables/skin_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/util/json_fields.h"

namespace brimbo {
namespace {

constexpr int BASE_GAUGE = 80;
constexpr int GAUGE_PER_LEVEL = 5;

/// Stats and levels come from the server. This leaves room to add them up.
int Bounded(int value) {
    // With each operand held to a million either way, the sums and the product with
    // GAUGE_PER_LEVEL below fit an int.
    constexpr int LIMIT = 1'000'000;
    return std::clamp(value, -LIMIT, LIMIT);
}

}  // namespace

void Skin_Data::SetData(std::string_view json) {
    const Json data = JsonFields::Parse(json);
    const auto number = [&](std::string_view name) { return JsonFields::Int(JsonFields::Member(data, name)); };
    _stats = {number("shoot"), number("tackle"), number("dribble"), number("dash")};
    if (number("female") == 1) _gender = GENDER::FEMALE;
    _skillCost = number("skill");
}

int Skin_Data::GetStatsValue(SKIN_STATS stat, int level) const {
    // The stored value already belongs to level 1, hence the minus 1: a base of 12 at level 5
    // gives 12 + 5 - 1 = 16, which GetStatsRate turns into (16 - 10) / 20 = 0.3.
    return IsUpgrade(stat) ? Bounded(_stats[static_cast<size_t>(stat)]) + Bounded(level) - 1 : DEFAULT_STATS;
}

float Skin_Data::GetStatsRate(SKIN_STATS stat, int level) const {
    return static_cast<float>(std::max(GetStatsValue(stat, level) - DEFAULT_STATS, 0)) / (MAX_STATS - DEFAULT_STATS);
}

int Skin_Data::GetSPValue(int level) const {
    return level == 0 ? 0 : BASE_GAUGE + GAUGE_PER_LEVEL * Bounded(level);
}

bool Skin_Data::IsUpgrade(SKIN_STATS stat) const {
    return _stats[static_cast<size_t>(stat)] != 0;
}

}  // namespace brimbo
