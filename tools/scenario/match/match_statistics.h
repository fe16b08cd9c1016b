#pragma once

#include <array>

#include "scenario/match/bot_match.h"

namespace brimbo {

/// Totals over many matches.
struct MatchStatistics {
    /// From the bot's side.
    struct Record {
        int won = 0;
        int drawn = 0;
        int lost = 0;
    };

    /// Starts at zero for every skill of the catalogue and every item of the table.
    MatchStatistics();
    void Add(const MatchReport& report);
    double PerMatch(double total) const { return total / matches; }
    /// How these matches fall short of a game worth playing: errors, too few or too many goals, or something of the
    /// game that never came up. It takes some dozens of matches for everything to come up.
    std::vector<std::string> Shortfalls() const;

    int matches = 0;
    int errors = 0;
    int goals = 0;
    int shots = 0;
    int knockDowns = 0;
    int turnovers = 0;
    double playSeconds = 0;
    float longestUntouched = 0;
    float longestHeld = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    std::array<Record, 4> records;  ///< By the opponents' MATCH_LEVEL.

    // The number of matches in which each came up.
    int burningTimes = 0;
    int injuryTimes = 0;
    std::map<std::string, int> skills;  ///< By skin id.
    std::map<std::string, int> items;
};

}  // namespace brimbo
