#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/shared_types.h"

namespace brimbo {

/// One character of the backend's catalogue.
struct Skin_Data {
    static constexpr int DEFAULT_STATS = 10;
    static constexpr int MAX_STATS = 30;

    std::string _id;
    GENDER _gender = GENDER::MALE;
    std::array<int, 4> _stats{};  ///< At level 1, by SKIN_STATS; 0 for a stat that never grows.
    int _skillCost = 0;           ///< Gauge points.

    /// Reads the catalogue item's custom data. Whatever is missing or unreadable reads 0.
    void SetData(std::string_view json);

    int GetStatsValue(SKIN_STATS stat, int level) const;
    /// 0 at DEFAULT_STATS and 1 at MAX_STATS. High levels pass 1.
    float GetStatsRate(SKIN_STATS stat, int level) const;
    /// The size of the skill gauge.
    int GetSPValue(int level) const;
    /// Whether the stat grows with the level.
    bool IsUpgrade(SKIN_STATS stat) const;
};

}  // namespace brimbo
