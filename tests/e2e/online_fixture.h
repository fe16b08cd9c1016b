#pragma once

#include <gtest/gtest.h>

#include "scenario/online/online_venue.h"

namespace brimbo {

struct Stakes {
    int fee = 0;
    int prize = 0;
};

inline constexpr Stakes BRONZE{50, 150};
/// In this league nobody is given to the computer, however long a busy machine makes them wait.
inline constexpr Stakes SILVER{200, 500};
inline constexpr Stakes FRIENDLY{};

/// The real server and real games, each a process. The bots may score too, so no test counts on a particular result.
class OnlineFixture : public testing::Test {
protected:
    void OpenLeagues(std::initializer_list<OnlinePlayer*> players) {
        for (OnlinePlayer* player : players) _coinsBefore[player] = player->OpenLeagues();
    }

    /// By the database, since they opened the league window.
    int Gain(OnlinePlayer& player) { return venue.BankedCoins(player) - _coinsBefore.at(&player); }

    /// Takes them from the result back to the lobby, and returns the score that they saw, their own goals first.
    std::pair<int, int> Collect(OnlinePlayer& player, Stakes stakes) {
        const auto [own, other] = player.AwaitResult();
        player.LeaveResult();
        EXPECT_EQ(Gain(player), (own > other ? stakes.prize : 0) - stakes.fee) << player.Name();
        EXPECT_EQ(player.Faults(), "");
        return {own, other};
    }

    OnlineVenue venue;

private:
    std::map<const OnlinePlayer*, int> _coinsBefore;
};

}  // namespace brimbo
