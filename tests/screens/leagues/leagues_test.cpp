/*
 * Checks the league window and the popups for moving up or down a league. Points, fees and flags
 * are set straight on UserManager, before the window opens or the lobby is entered again, since
 * that is when they take effect. Starting a league notes its fee and goes on to matchmaking.
 */
#include "foundation/tables/data_manager.h"
#include "online/rooms/room_client.h"
#include "screens/lobby/lobby_fixture.h"

namespace brimbo {
namespace {

using Leagues = LobbyFixture;

TEST_F(Leagues, MatchPointsFillTheBarAndOpenTheLocks) {
    Enter();
    // The bar is points over 30, except that 0 still shows 0.01. Silver opens at 3 points and gold
    // at 18, so 2 and 17 are the last points before each lock opens.
    const struct {
        int points;
        float bar;
        bool silver, gold;
    } cases[] = {{0, 0.01f, false, false},
                 {2, 2 / 30.0f, false, false},
                 {3, 0.1f, true, false},
                 {17, 17 / 30.0f, true, false},
                 {18, 0.6f, true, true}};
    for (const auto& [points, bar, silver, gold] : cases) {
        SCOPED_TRACE(points);
        UserManager::_matchPoint = points;
        Press("HUD/Play");
        EXPECT_FLOAT_EQ(User::Find("LeagueUI/Bar/Fill")->LocalScale().x, bar);
        EXPECT_TRUE(User::CanClick("Bronze/Start"));
        EXPECT_EQ(User::CanClick("Silver/Start"), silver);
        EXPECT_EQ(User::CanClick("Gold/Start"), gold);
        Press("TopBar/Back");
    }
}

TEST_F(Leagues, ALeagueNeedsItsFeeWhichIsNotedButNotYetCharged) {
    // 20 points open every league, so the 200 coins decide: too few for gold, exactly silver's
    // fee.
    Enter({.wallet = {200, 0}, .profile = [] { UserManager::_matchPoint = 20; }});
    Press("HUD/Play");
    Press("Gold/Start");
    EXPECT_TRUE(Says("no_coin"));
    Confirm();

    EXPECT_EQ(User::Read("Silver/Fee/Amount"), "200");
    Press("Silver/Start");
    EXPECT_TRUE(User::Find("StartLoadingUI"));
    EXPECT_FALSE(User::Find("LeagueUI"));
    EXPECT_FALSE(Lobby().IsPractising());
    EXPECT_EQ(UserManager::_matchFee, &DataManager::GetEtcData("silver_fee"));
    EXPECT_EQ(BankedCoins(), 200);
    EXPECT_TRUE(RunUntilRealTime([] { return RoomClient::InRoom() && RoomClient::CurrentRoom().Open(); }))
        << "the lobby opens the new room once a side is claimed";
}

TEST_F(Leagues, AWatchedVideoStandsInForTheFirstLeaguesFee) {
    Enter();
    Press("HUD/Play");
    Press("Bronze/Start");
    EXPECT_TRUE(Says("no_coin_adplay"));
    Confirm();
    Press("AdPanel/Skip");
    EXPECT_FALSE(UserManager::_matchAds);

    // The skipped video left the flag false, so the offer comes again, and this time the video
    // runs to its end.
    Press("Bronze/Start");
    Confirm();
    ASSERT_TRUE(RunUntil([] { return User::Find("StartLoadingUI"); }));
    EXPECT_TRUE(UserManager::_matchAds);
}

TEST_F(Leagues, AFriendlyHasNoFeeAndLeavesTheWindowOpen) {
    Enter();
    // A fee is already noted here, so the null below shows that the friendly clears it.
    UserManager::_matchFee = &DataManager::GetEtcData("gold_fee");
    Press("HUD/Play");
    Press("Friend/Start");
    EXPECT_TRUE(User::Find("PrivateMatchUI"));
    EXPECT_TRUE(User::Find("LeagueUI"));
    EXPECT_EQ(UserManager::_matchFee, nullptr);
}

TEST_F(Leagues, APromotionShowsItsBandsBadgeAndNoRollback) {
    Enter();
    // 19 still earns the silver badge and 20 the gold one, though gold's lock already opens at 18.
    for (const auto& [points, badge] : {std::pair(3, "bronze"), {10, "silver"}, {19, "silver"}, {20, "gold"}}) {
        UserManager::_matchPoint = points;
        UserManager::_leagueUp = true;
        ComeBack();
        for (const std::string metal : {"bronze", "silver", "gold"}) {
            EXPECT_EQ(User::Find("LeagueUpUI/" + metal) != nullptr, metal == badge) << points << " " << metal;
        }
        EXPECT_FALSE(User::Find("Rollback"));
        Press("LeagueUpUI/Ok");
    }
}

TEST_F(Leagues, ARollbackGivesOnePointWithinTheLimitAndClosesOnceSaved) {
    Enter();
    // From 2 the rollback gives 3, while 30 is the limit and stays.
    for (const auto& [before, after] : {std::pair(2, 3), {30, 30}}) {
        UserManager::_matchPoint = before;
        UserManager::_leagueDown = true;
        ComeBack();
        Press("LeagueDownUI/Rollback");
        Press("AdPanel/Skip");
        // Armed after the skipped video, which earns nothing, so the failure hits the save of the
        // point.
        game.server.FailCall("UpdateUserData");
        Press("LeagueDownUI/Rollback");
        WatchVideo();
        EXPECT_TRUE(User::Find("LeagueDownUI"));
        Confirm();
        EXPECT_FALSE(User::Find("LeagueDownUI"));
        // The comma after the number keeps 3 from matching 30.
        EXPECT_THAT(Saved("etc"), testing::HasSubstr(fmt::format(R"("m_point":{},)", after)));
    }
}

}  // namespace
}  // namespace brimbo
