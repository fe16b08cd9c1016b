/*
 * Ends matches at chosen scores and checks what the result screen books, pays, saves and shows.
 * The test server keeps the account's coins and saved data, so what was really stored can be set
 * against what the client believes. A test kicks off, ends the match with EndAt and presses
 * buttons with Press; both wait for the server's answers, so the checks that follow see a settled
 * state.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/string_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/hud/result_ui.h"
#include "online/outside/stand_ins.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "scenario/match/match_venue.h"
#include "scenario/online_sandbox.h"
#include "scenario/user.h"
#include "screens/lobby/main_scene.h"
#include "support/log_capture.h"
#include "support/scripted_peer.h"

namespace brimbo {
namespace {

using testing::Contains;

// The first league's.
constexpr int WIN_COINS = 150;
constexpr int VIDEO_COINS = 50;

// Wins and losses by three are perfect whatever else holds, so 0 to 3 is not the complete defeat
// that 0 to 2 is. Below that margin the clean sheet decides: 1 to 3 is also lost by two, but is a
// default one.
TEST(MatchOutcome, TheHeadlineGoesByTheMarginBeforeTheCleanSheet) {
    const std::pair<MatchOutcome, const char*> cases[] = {
        {{1, 0}, "result_win_neck"},     {{2, 0}, "result_win_default"},  {{3, 0}, "result_win_perfect"},
        {{0, 0}, "result_draw"},         {{0, 1}, "result_lose_neck"},    {{0, 2}, "result_lose_complete"},
        {{1, 3}, "result_lose_default"}, {{0, 3}, "result_lose_perfect"},
    };
    for (const auto& [outcome, key] : cases) EXPECT_EQ(outcome.Headline(), key);
}

class Result : public testing::Test {
protected:
    // The members below are ready before this body runs, so the account is signed in when its
    // wallet is emptied. The lobby is an empty scene, enough to tell that it was reached.
    Result() {
        Template::Define("Scene/MainScene", "{}");
        server.Wallet(me, {});
    }

    // Writes the goals straight into the room instead of playing them, which has to happen before
    // the match is declared over and its result is read.
    static void EndAt(int home, int away) {
        RoomClient::CurrentRoom().Properties().Merge({{"hg", home}, {"ag", away}});
        PlayManager::GameOver();
        ASSERT_TRUE(RunUntil(PlayScene::IsResultShown));
        AwaitAnswers();
    }

    static void Press(std::string_view button) {
        User::Click(button);
        AwaitAnswers();
    }

    int Coins() { return server.Wallet(me).coins; }
    std::string SavedLeague() { return server.UserData(me)["league"]; }
    // The league as this client would save it. Comparing it with SavedLeague tells whether the
    // save has reached the server.
    static std::string LeagueInProfile() { return UserManager::GetKeyDic({.league = true}).at("league"); }
    static bool InLobby() { return Scenes::Current() == "MainScene"; }

    // Declared in order of need: the venue connects through the server, and the sign-in comes
    // after both. The log is last, so it starts empty of all that.
    TestServer server;
    MatchVenue venue{OnServer(server.Access())};
    const std::string me = SignInAsGuest();
    LogCapture log;
};

TEST_F(Result, AWinIsBookedPaidAndSavedBeforeAnyButtonIsPressed) {
    venue.KickOff({.opponents = MATCH_LEVEL::MIDDLE});
    EndAt(5, 1);
    EXPECT_EQ(UserManager::_leaguePoint, 100);
    EXPECT_EQ(Coins(), WIN_COINS);
    EXPECT_EQ(SavedLeague(), LeagueInProfile());
    EXPECT_EQ(User::Read("Result/League/Value"), "+1");
    EXPECT_FALSE(RoomClient::IsConnected());
    EXPECT_TRUE(MainScene::_reviewPopup);
    EXPECT_TRUE(log.Has("game_win") && log.Has("5_goal"));
    EXPECT_FALSE(User::Find("Result/Close"));

    // The win was settled before this press, so the button just leads to the lobby and the coins
    // stay as they were.
    Press("Result/Ok");
    EXPECT_TRUE(InLobby());
    EXPECT_TRUE(UserManager::Close());
    EXPECT_EQ(Coins(), WIN_COINS);
}

// The reward and the result are one save: a game killed at the failure has neither, and a retry pays once.
TEST_F(Result, AWinIsPaidInTheSaveOfItsResultOnceThroughFailures) {
    venue.KickOff();
    // The first save fails outright, so neither the coins nor the league may have moved.
    server.FailCall("UpdateUserData");
    EndAt(2, 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_NE(SavedLeague(), LeagueInProfile());
    // Now the save gets through but its answer is lost. The coins are there, yet the client cannot
    // know it and asks once more.
    server.LoseAnswer(1);
    Press("OkCancelUI/Ok");
    EXPECT_EQ(Coins(), WIN_COINS);
    // Repeats a save that the server has already carried out, and the coins must not be paid
    // twice.
    Press("OkCancelUI/Ok");
    EXPECT_EQ(SavedLeague(), LeagueInProfile());
    EXPECT_EQ(Coins(), WIN_COINS);
    EXPECT_EQ(UserManager::_leaguePoint, 100);
    // The coins came as part of the save; a payment by a call of its own could succeed or fail
    // separately.
    EXPECT_THAT(server.Calls(), testing::Not(Contains("AddCurrency")));
}

// The same account won a match on another game meanwhile: this match is booked on top of that one.
TEST_F(Result, AMatchIsBookedOnWhatAnotherGameOnTheAccountSaved) {
    venue.KickOff();
    // Changes the account on the server after the kick-off, behind the client's back. A win adds
    // 100, so the result must be 200, not the 100 that the client's own count would give.
    server.UserData(me, {{"league", "100"}});
    EndAt(3, 0);
    EXPECT_EQ(SavedLeague(), "200");
    EXPECT_EQ(UserManager::_leaguePoint, 200);
    EXPECT_EQ(Coins(), WIN_COINS);
}

TEST_F(Result, ALossPaysOnceAndOnlyForAWatchedVideo) {
    venue.KickOff();
    EndAt(0, 2);
    EXPECT_EQ(User::Read("Result/League/Value"), "-1");
    bool watched = false;
    StandIns::ThePanels().showAd = [&](bool, auto onClosed) { onClosed(watched); };
    Press("Result/Ok");
    RunSeconds(1);
    // A video that was broken off pays nothing and keeps the player on the result.
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(InLobby());

    watched = true;
    Press("Result/Ok");
    RunSeconds(1);
    AwaitAnswers();
    EXPECT_THAT(User::ReadAll(), Contains(StringManager::GetString("get_coin", VIDEO_COINS)));
    User::PressBack();
    RunSeconds(1);
    // Clears the popups that are left, so that the way to the lobby is open.
    PopupManager::ResetAll();
    RunFrames(2);
    EXPECT_TRUE(InLobby());
    EXPECT_EQ(Coins(), VIDEO_COINS);
}

TEST_F(Result, ADrawCanBeLeftWithoutTheVideo) {
    venue.KickOff();
    EndAt(1, 1);
    EXPECT_EQ(User::Read("Result/Rank/Value"), "20");
    EXPECT_EQ(User::Read("Result/League/Value"), "0");
    // Unlike a win, a draw offers a way out past the video; the 20 points are kept and no coins
    // are paid.
    Press("Result/Close");
    EXPECT_TRUE(InLobby());
    EXPECT_EQ(UserManager::_leaguePoint, 20);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(Result, AFriendMatchIsSeenFromTheOwnSideAndCountsForNothing) {
    // The peer as master plays HOME, which puts this client on the AWAY side.
    ScriptedPeer host(venue, ScriptedPeer::ROLE::MASTER);
    UserManager::_isFriendMode = true;
    const int played = UserManager::_totalPlayCount;
    EndAt(1, 3);
    EXPECT_TRUE(User::Find("Result/Win"));
    // The room's 1 to 3 is turned round, so that the player's own goals come first and the match
    // reads as a win.
    EXPECT_EQ(User::Read("FinalScore"), "3 : 1");
    EXPECT_EQ(User::Read("Result/Rank/Value"), "0");
    EXPECT_FALSE(User::Find("Result/Reward"));
    EXPECT_EQ(UserManager::_totalPlayCount, played);
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace brimbo
