// The ways in which two players fail to meet.
#include "engine/scene/time.h"
#include "foundation/profile/user_manager.h"
#include "foundation/text/string_manager.h"
#include "matchmaking/start_loading_ui.h"
#include "online/rooms/room_client.h"
#include "online_fixture.h"
#include "scenario/user.h"

namespace brimbo {
namespace {

class Meeting : public OnlineFixture {
protected:
    OnlinePlayer& panda = venue.Add("Rocket Panda");
};

TEST_F(Meeting, WithNobodyAboutTheFirstLeagueIsPlayedAgainstTheComputer) {
    OpenLeagues({&panda});
    // Both times are read in Panda's own game, the first before the search begins, so the span
    // covers the whole wait.
    const double start = panda.Do([] { return Time::Now(); });
    panda.WaitInLeague("Bronze");
    panda.AwaitPitch();
    EXPECT_GT(panda.Do([] { return Time::Now(); }) - start, StartLoadingUI::MATCHING_TIME);
    EXPECT_TRUE(panda.Do([] { return UserManager::AiGame(); }));
    panda.ScoreGoal();
    panda.PlayOut();
    Collect(panda, BRONZE);
}

TEST_F(Meeting, CancelCostsNothingAndLeavesNoRoomBehind) {
    OnlinePlayer& otter = venue.Add("Turbo Otter");
    OpenLeagues({&panda, &otter});
    panda.WaitInLeague("Silver");
    panda.Click("StartLoadingUI/Cancel");
    panda.AwaitLobby();
    EXPECT_EQ(Gain(panda), 0);

    // Opening the leagues again renews the coins that Gain counts from, for Panda alone. Otter is
    // named first in the meeting: had the cancelled search left a room behind, Otter would have
    // joined it as a guest instead of becoming master.
    OpenLeagues({&panda});
    MeetInLeague(otter, panda, "Silver");
    EXPECT_TRUE(otter.Do([] { return RoomClient::IsMaster(); }));
    EXPECT_EQ(Gain(panda), -SILVER.fee);
}

TEST_F(Meeting, AWrongCodeCanBeCorrectedAndAThirdPlayerFindsTheRoomFull) {
    OnlinePlayer& otter = venue.Add("Turbo Otter");
    OnlinePlayer& sloth = venue.Add("Late Sloth");
    OpenLeagues({&panda, &otter, &sloth});
    panda.HostFriendRoom();
    otter.OpenCodePanel();
    otter.EnterCode("Pocket Panda");
    otter.AwaitMessage("game_does_not_exist");
    // The message is closed first, and the code panel must then still take another code, which is
    // the host's nickname.
    otter.Click("OkUI/Ok");
    otter.EnterCode("Rocket Panda");
    otter.AwaitPitch();

    sloth.OpenCodePanel();
    sloth.EnterCode("Rocket Panda");
    sloth.AwaitMessage("game_full");
    for (OnlinePlayer* player : {&panda, &otter}) player->AwaitPlay();
    EXPECT_EQ(panda.Faults() + otter.Faults() + sloth.Faults(), "");
}

TEST_F(Meeting, WhenTheServerGoesAwayEverybodyIsToldAndNobodyIsStuck) {
    OnlinePlayer& otter = venue.Add("Turbo Otter");
    OnlinePlayer& searcher = venue.Add("Late Sloth");
    OnlinePlayer& host = venue.Add("Lone Heron");
    OpenLeagues({&panda, &otter, &searcher, &host});
    // The pair must have met before the third player searches the same league, or the searcher
    // could be matched with one of them. Nobody else looks for a Silver match, so that search is
    // still open when the server dies.
    MeetInLeague(panda, otter, "Silver");
    searcher.WaitInLeague("Silver");
    host.HostFriendRoom();
    panda.AwaitPlay();
    venue.KillServer();

    for (OnlinePlayer* player : {&panda, &otter}) player->AwaitMessage("network_error");
    host.AwaitMessage("connected_failed");
    searcher.Await("the search to give up",
                   [] { return User::Read("StartLoadingUI/Status") == StringManager::GetString("wait_offline"); });
    searcher.Click("StartLoadingUI/Cancel");
    searcher.AwaitLobby();

    // The coins are read from the database, which still answers without the server. Panda's fee of
    // 200 stays paid for the broken-off match, while the searcher, who was never matched, has paid
    // nothing.
    EXPECT_EQ(Gain(panda), -SILVER.fee);
    EXPECT_EQ(Gain(searcher), 0);
    EXPECT_EQ(panda.Faults() + otter.Faults() + searcher.Faults() + host.Faults(), "");
}

}  // namespace
}  // namespace brimbo
