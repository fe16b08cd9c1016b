// A killed game says no goodbye, so the other plays on for some seconds before the server notices.
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/player/player.h"
#include "online/rooms/room_client.h"
#include "online_fixture.h"

namespace brimbo {
namespace {

// True only in a game that is room master, has a full pitch and owns each player on it. The size
// is checked too because all_of also holds for an empty list.
bool PlaysAllFour() {
    const auto& players = ObjectManager::GetPlayerList();
    return RoomClient::IsMaster() && players.size() == ObjectManager::FULL_PITCH &&
           std::ranges::all_of(players, &Player::IsMine);
}

class Leaver : public OnlineFixture, public testing::WithParamInterface<bool> {
protected:
    Leaver() {
        OpenLeagues({&master, &guest});
        MeetInLeague(master, guest, "Silver");
    }

    void AwaitKickOff() {
        master.AwaitPlay();
        guest.AwaitPlay();
    }

    /// Returns the goals of whoever stayed, and of the leaver's side.
    std::pair<int, int> KillAndPlayOn() {
        leaver.Kill();
        stayer.Await("the stand-ins", [] { return PlaysAllFour(); });
        stayer.AwaitPlay();
        stayer.PlayOut();
        return Collect(stayer, SILVER);
    }

    OnlinePlayer& master = venue.Add("Rocket Panda");
    OnlinePlayer& guest = venue.Add("Turbo Otter");
    // The parameter says whether the master is the one who leaves. Both references bind to the two
    // above, so they must stay declared after them.
    OnlinePlayer& leaver = GetParam() ? master : guest;
    OnlinePlayer& stayer = GetParam() ? guest : master;
};

TEST_P(Leaver, BeforeTheKickOffIsReplacedAndTheMatchIsPlayed) {
    // No kick-off is awaited here, so the kill comes straight after the meeting.
    KillAndPlayOn();
}

TEST_P(Leaver, WithTheBallAtTheirFeetIsReplacedAndTheMatchGoesOn) {
    AwaitKickOff();
    leaver.Await("the ball", [] {
        const Player& me = *ObjectManager::GetPlayer();
        // The condition also acts: in the leaver's own game it hands them the ball, except while
        // Goal() holds, and is met once they hold it.
        if (!ObjectManager::GetBall()->Goal()) ObjectManager::GetBall()->Keeping(me.PlayerID());
        return me.HoldsBall();
    });
    KillAndPlayOn();
}

TEST_P(Leaver, WhileCelebratingKeepsTheGoalAndTheMatchGoesOn) {
    AwaitKickOff();
    leaver.ScoreGoal();
    // The goal must have reached the stayer before the kill, or it could vanish with the leaver's
    // game. Asked in the stayer's game, the opponent of the local team is the leaver's side.
    stayer.Await("the goal", [] { return Score::OfRoom().Of(Opponent(ObjectManager::LocalTeam())) > 0; });
    EXPECT_GE(KillAndPlayOn().second, 1);
}

INSTANTIATE_TEST_SUITE_P(, Leaver, testing::Bool(),
                         [](const auto& master) { return master.param ? "Master" : "Guest"; });

}  // namespace
}  // namespace brimbo
