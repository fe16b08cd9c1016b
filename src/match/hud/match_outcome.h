// What a final score means for the player.
#pragma once

#include <string_view>

namespace brimbo {

struct Etc_Data;

struct MatchOutcome {
    bool IsWin() const { return my > enemy; }
    bool IsDraw() const { return my == enemy; }

    int RankPoints() const;
    /// The step along the league track: 1, 0 or -1.
    int LeagueChange() const { return IsWin() ? 1 : IsDraw() ? 0 : -1; }
    /// In coins, from the league's fee row if there is one. Anything but a win takes a video to collect.
    int Reward(const Etc_Data* fee) const;
    /// The key of the line that sums the match up.
    std::string_view Headline() const;

    int my = 0;
    int enemy = 0;
};

}  // namespace brimbo
