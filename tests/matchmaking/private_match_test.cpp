/*
 * Plays both sides of a match between friends through the real windows: the host who makes a room,
 * and the guest who enters its code. The code is the name of the room, so the second client can
 * stand in for either friend by creating or joining a room of that name. StartGame takes the
 * lobby's place and opens the loading window, which leads on to the match.
 */
#include "match/flow/object_manager.h"
#include "matchmaking/private_match_ui.h"
#include "matchmaking/start_loading_ui.h"
#include "matchmaking_fixture.h"

namespace brimbo {
namespace {

/// What the lobby does, which is not loaded here.
void StartGame(bool connect, MATCH_LEAGUE league) {
    PopupManager::ResetAll();
    UserManager::_isFriendMode = false;
    PopupManager::Open("Prefab/UI/StartLoadingUI")->Get<StartLoadingUI>()->Initialize(connect, league);
}

class PrivateMatch : public MatchmakingTest {
protected:
    PrivateMatch() {
        // The starter is set before the window opens and can ask for a game. The fee is static, so
        // one left by an earlier test would be charged here.
        PrivateMatchUI::GameStarter(StartGame);
        UserManager::_matchFee = nullptr;
        PopupManager::Open("Prefab/UI/PrivateMatchUI");
    }

    static void Host() {
        User::Click("MakeRoom/Button");
        RunSeconds(0.5f);
    }

    static void Enter(std::string_view code) {
        User::Type("CodeInput", code);
        User::Click("Join/Enter");
    }
};

TEST_F(PrivateMatch, TheHostPlaysAtHomeForFreeOnceTheFriendIsIn) {
    Host();
    EXPECT_EQ(User::Read("Make/Code"), "Robin");
    room.Open(true);  // the lobby's part
    // Lets the opening reach the server before the friend asks to join.
    RunFrames(5);
    other.JoinRoom("Robin");
    ASSERT_TRUE(ReachesTheMatch());

    EXPECT_TRUE(RoomClient::InRoom());
    EXPECT_EQ(ObjectManager::LocalTeam(), TEAM_TYPE::HOME);
    EXPECT_TRUE(UserManager::_isFriendMode);
    EXPECT_FALSE(UserManager::AiGame());
    EXPECT_EQ(Spent(), 0);
}

TEST_F(PrivateMatch, AGuestIsToldWhatIsWrongWithACodeAndMayTryAnother) {
    // The home side is marked as taken, which puts the guest on the away side.
    other.CreateRoom("Keeper", {.maxPlayers = 2, .properties = {{"ht", 1}}});
    User::Click("JoinRoom/Button");
    // Wrong has the form of a code and fails because no room bears that name.
    const std::pair<const char*, const char*> refused[] = {
        {"", "invalid_room_code"}, {"브림보야", "invalid_room_code"}, {"Wrong", "game_does_not_exist"}};
    for (const auto& [code, complaint] : refused) {
        Enter(code);
        RunSeconds(0.5f);
        EXPECT_TRUE(Says(complaint)) << code;
        User::Click("OkUI/Ok");
    }
    Enter("Keeper");
    ASSERT_TRUE(ReachesTheMatch());
    EXPECT_EQ(ObjectManager::LocalTeam(), TEAM_TYPE::AWAY);
    // The same connection served the refused codes and the good one.
    EXPECT_EQ(attempts, 1);
}

TEST_F(PrivateMatch, AGuestMayTakeTheirTimeAndNeedNotMindTheCase) {
    other.CreateRoom("Keeper", {.maxPlayers = 2, .properties = {{"ht", 1}}});
    User::Click("JoinRoom/Button");
    Enter("Wrong");
    RunSeconds(0.5f);
    User::Click("OkUI/Ok");
    // Outlasts the time the server grants a client without a room. The one popup left is the
    // window itself, so the drop went unmentioned.
    RunSeconds(server::RoomServerLimits{}.seatingSeconds + 1);
    EXPECT_EQ(PopupManager::GetCount(), 1);

    Enter("keeper");
    ASSERT_TRUE(ReachesTheMatch());
    EXPECT_EQ(ObjectManager::LocalTeam(), TEAM_TYPE::AWAY);
}

TEST_F(PrivateMatch, ADroppedHostMakesTheRoomAgainAndClosingTheWindowEndsIt) {
    Host();
    RestartRooms();
    RunSeconds(1);
    // The restarted service begins empty and the other client makes no room, so this one is the
    // host's.
    EXPECT_EQ(rooms->RoomCount(), 1u);
    EXPECT_EQ(room.Properties().Int("ht"), 1);

    User::Click("PrivateMatchUI/Close");
    RunSeconds(1);
    EXPECT_EQ(rooms->RoomCount(), 0u);
}

TEST_F(PrivateMatch, AHostWhoGetsNoRoomIsToldOnceAndTheWindowCloses) {
    // Takes the name that the host's room would have.
    other.CreateRoom("Robin", {});
    Host();
    EXPECT_TRUE(Says("create_room_failed"));
    EXPECT_FALSE(User::Find("PrivateMatchUI"));
    User::Click("OkUI/Ok");

    // Connections now get a link that nobody answers, and the ten seconds below let the host give
    // up.
    rooms.reset();
    PopupManager::Open("Prefab/UI/PrivateMatchUI");
    Host();
    RunSeconds(10);
    EXPECT_TRUE(Says("connected_failed"));
    // One popup means one message, with the window already closed.
    EXPECT_EQ(PopupManager::GetCount(), 1);
    EXPECT_FALSE(PopupManager::IsLoading());
}

}  // namespace
}  // namespace brimbo
