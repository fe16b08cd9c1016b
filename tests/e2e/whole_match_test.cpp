/*
 * Plays whole matches between two games, once on a good and once on a poor network, and checks
 * that both tell the same story. Opening the leagues in the constructor notes the coins that
 * Collect later counts from, so even the friendly match needs it. Each test then lets the two
 * meet, awaits the kick-off, has goals scored and compares the results.
 */
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/player/player.h"
#include "online_fixture.h"

namespace brimbo {
namespace {

class WholeMatch : public OnlineFixture, public testing::WithParamInterface<bool> {
protected:
    WholeMatch() { OpenLeagues({&master, &guest}); }

    static NetworkConditions Network() { return GetParam() ? POOR_NETWORK : NetworkConditions{}; }

    void AwaitKickOff() {
        for (OnlinePlayer* player : {&master, &guest}) {
            player->AwaitPlay();
            // Both games must put the master at home, or the scores could not be compared.
            EXPECT_EQ(player->Do([] { return Captain(TEAM_TYPE::HOME) + " - " + Captain(TEAM_TYPE::AWAY); }),
                      "Rocket Panda - Turbo Otter");
        }
    }

    /// Returns the master's goals and the guest's.
    std::pair<int, int> PlayOutAndCompare(Stakes stakes) {
        // Only the master is told to play out; the guest has to reach the result through the
        // network. Each sees their own goals first, so 3-1 for the master must be 1-3 for the
        // guest.
        master.PlayOut();
        const auto [home, away] = Collect(master, stakes);
        EXPECT_EQ(Collect(guest, stakes), std::pair(away, home));
        return {home, away};
    }

    static std::string Captain(TEAM_TYPE side) { return ObjectManager::GetMainPlayer(side)->Nickname(); }

    OnlinePlayer& master = venue.Add("Rocket Panda", Network());
    OnlinePlayer& guest = venue.Add("Turbo Otter", Network());
};

TEST_P(WholeMatch, InALeagueBothPayOnceAndBookOneScoreAndTheWinnerIsPaid) {
    MeetInLeague(master, guest, "Silver");
    AwaitKickOff();
    guest.ScoreGoal();
    EXPECT_GE(PlayOutAndCompare(SILVER).second, 1);
}

TEST_P(WholeMatch, FriendsPlayForNothingUntilAGoldenGoal) {
    MeetByCode(master, guest);
    AwaitKickOff();
    master.RunDownClock();
    // The bots may have scored as well, so the match may already be over instead of waiting for a
    // deciding goal.
    guest.Await("the end of normal time", [] { return PlayManager::InjuryTime() || PlayManager::GetGameOver(); });
    master.ScoreGoal();
    const auto [home, away] = PlayOutAndCompare(FRIENDLY);
    EXPECT_NE(home, away);
}

INSTANTIATE_TEST_SUITE_P(, WholeMatch, testing::Bool(),
                         [](const auto& poor) { return poor.param ? "PoorNetwork" : "GoodNetwork"; });

}  // namespace
}  // namespace brimbo
