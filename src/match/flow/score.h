// The rules that follow from the score: burning time and the end of the match.
#pragma once

#include <optional>

#include "foundation/shared_types.h"

namespace brimbo {

struct Score {
    /// The counts in the room's properties. They are the master's, and stay readable after leaving the room.
    static Score OfRoom();

    int Of(TEAM_TYPE team) const { return team == TEAM_TYPE::HOME ? home : away; }
    bool IsDraw() const { return home == away; }
    bool Reaches(int limit) const { return home >= limit || away >= limit; }
    bool operator==(const Score&) const = default;

    int home = 0;
    int away = 0;
};

/// The goals that each side has scored since the other last did. One of the two is always 0.
struct GoalRun {
    void Add(TEAM_TYPE scorer);

    int _continuousHome = 0;
    int _continuousAway = 0;
};

/// The side that trails by three or more. In the closing seconds it gets burning time.
std::optional<TEAM_TYPE> SideFarBehind(Score score);

/// The side that a change of the score gives burning time: one far behind in the closing seconds, else one that has
/// just conceded its third goal in a row.
std::optional<TEAM_TYPE> SideToBurn(Score score, GoalRun run, bool closingSeconds);

/// A burning side's goal counts double.
constexpr int GoalWorth(bool burning) {
    return burning ? 2 : 1;
}

}  // namespace brimbo
