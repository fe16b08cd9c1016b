#include "engine/render/camera.h"
#include "foundation/tables/data_manager.h"
#include "lobby_fixture.h"
#include "protocol/backend/economy_calls.h"
#include "services/outbox/outbox.h"
#include "support/browser.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

using testing::HasSubstr;

using EntryChain = LobbyFixture;

class EntryChainInJapan : public LobbyFixture {
protected:
    EntryChainInJapan() : LobbyFixture({.settings = {.device = {.locale = Locale::Parse("ja_JP")}}}) {}
};

class EntryChainWithAStore : public LobbyFixture {
protected:
    EntryChainWithAStore() : LobbyFixture({.settings = {.device = {.links = {{"review", "store://"}}}}}) {}
};

/// The server's time at that hour of the hot-time clock, on the day that FrontEnd starts in.
DateTime AtHotHour(int hour) {
    return DateTime(2026, 6, 10, hour - 9);
}

TEST(LobbyWithoutStartUp, RunsNothingAndTurnsBackToTheLogo) {
    const Sandbox sandbox;
    Scenes::Load(std::string(ProjectGlobal::MAINSCENE_NAME));
    RunFrames(2);
    EXPECT_EQ(Scenes::Current(), ProjectGlobal::LOGOSCENE_NAME);
    EXPECT_FALSE(MainScene::_instance);
}

TEST_F(EntryChain, ANewPlayerGetsTheFirstCoinsOnceAndOnlyALaterVisitAsksForTheTime) {
    me = game.EnterAsNewPlayer("Rocket Panda");
    const int firstCoins = DataManager::GetEtcData("default_coin").GetIntValue();
    EXPECT_EQ(BankedCoins(), firstCoins);
    EXPECT_THAT(Saved("etc"), HasSubstr(R"("init_coin":true)"));
    EXPECT_EQ(User::Read("TopBar/Nickname"), "Rocket Panda");
    EXPECT_TRUE(Lobby().IsPractising());
    EXPECT_EQ(CallsOf("GetTime"), 1);

    ComeBack();
    EXPECT_EQ(BankedCoins(), firstCoins);
    EXPECT_EQ(CallsOf("GetTime"), 2);
}

TEST_F(EntryChainInJapan, WhicheverRequestFailsARetryPaysEveryGiftOnce) {
    Enter();
    game.server.Clock(AtHotHour(12));
    // The time, the mail, the three gifts and the save.
    for (int failing = 1; failing <= 6; ++failing) {
        SCOPED_TRACE(failing);
        game.server.Wallet(me, {});
        UserManager::_initCoin = UserManager::_reserveReward = false;
        UserManager::ResetHotTime();
        game.server.FailRequest(failing);
        ComeBack();
        const bool onlyTheMail = failing == 2;
        ASSERT_EQ(Says("network_error"), !onlyTheMail);
        if (!onlyTheMail) Confirm();

        EXPECT_EQ(Message(), StringManager::GetString("hot_time") + "\n" + StringManager::GetString("get_coin", 200));
        EXPECT_THAT(Saved("etc"), HasSubstr(R"("hot_time_1":true)"));
        Confirm();
        EXPECT_TRUE(Says("reserve_reward"));
        Confirm();
        EXPECT_EQ(BankedCoins(), 200 + 1500);
        EXPECT_EQ(game.server.Wallet(me).gems, 40);
        EXPECT_TRUE(Lobby().IsPractising());
    }
}

TEST_F(EntryChainInJapan, ANewPlayerHearsOfTheirGemsAfterChoosingAName) {
    me = game.EnterAsNewPlayer();
    EXPECT_TRUE(Says("reserve_reward"));
    Confirm();
    ComeBack();
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(game.server.Wallet(me).gems, 40);
}

TEST_F(EntryChain, TheOverlayCoversAGrantAndCancellingItsRetryQuits) {
    Enter();
    UserManager::_initCoin = false;
    game.server.Offline(true);
    Lobby().SetFlow(MAIN_FLOW::FIRST_COIN);
    EXPECT_TRUE(PopupManager::IsLoading());
    Settle();
    User::Click("OkCancelUI/Cancel");
    EXPECT_FALSE(UserManager::_initCoin);
    EXPECT_TRUE(World::IsQuitting());
}

// A newcomer whose account was made before the newcomers' share filled: each gift or save that the server has no room
// for is told as such, with the wait, never as a broken network, and the lobby opens without it.
TEST_F(EntryChain, ANewcomerOnAFullServerIsToldSoAndTheLobbyOpensWithoutTheGifts) {
    me = game.Create({.profile = [] { UserManager::_initCoin = false; }});
    game.server.Desk().Database().Transact([&](server::Transaction& db) {
        db.Run("DELETE FROM user_data WHERE player_id = ? AND key = 'etc'", me);
        // As strangers' accounts would have left it.
        db.Run("UPDATE totals SET value = ? WHERE name = 'newcomer_data_bytes'", TestServer::LIMITS.newcomerDataBytes);
    });
    LaunchToFirstQuestion();
    const std::string told = StringManager::GetString("newcomers_full_days", 7);
    int refusals = 0;
    for (; refusals < 5 && !Message().empty(); ++refusals) {
        EXPECT_EQ(Message(), told);
        Confirm();
    }
    EXPECT_GE(refusals, 1);
    AwaitLobby();
    EXPECT_EQ(BankedCoins(), 0);
    EXPECT_EQ(Saved("etc"), "");
    EXPECT_FALSE(World::IsQuitting());
    EXPECT_EQ(User::Read("TopBar/Nickname"), "Rocket Panda");
}

/// As strangers' accounts would fill the newcomers' share, and as they would free it again when they come of age.
void CountStrangersData(FrontEnd& game, int64_t bytes) {
    game.server.Desk().Database().Transact([&](server::Transaction& db) {
        db.Run("UPDATE totals SET value = value + ? WHERE name = 'newcomer_data_bytes'", bytes);
    });
}

// What earlier lives of the game left in the outbox: a won match's result, which the server now has no room for, and
// a video's coins behind it. The refusal is told once, with its wait, and the start goes on: the coins are paid, the
// result stays in the outbox, and the lobby opens. The next start, with room again, books the result.
TEST_F(EntryChain, TheOutboxGoesOnPastAnEntryThatALimitRefusesAndKeepsIt) {
    Enter();
    const int coins = BankedCoins();
    game.server.Offline(true);
    BackendStep::RunOnce(SaveChange(Outbox::MatchResult(true, 100, 1, {{backend::COIN_KEY, 150}})), {});
    BackendStep::RunOnce(Outbox::Grant(COIN_TYPE::DEFAULT, 50), {});
    Settle();
    const std::vector<Posting> left = OUTBOX_FILE.Read();
    ASSERT_EQ(left.size(), 2);
    game.server.Offline(false);
    CountStrangersData(game, TestServer::LIMITS.newcomerDataBytes);

    const size_t before = game.server.Calls().size();
    LaunchToFirstQuestion();
    EXPECT_EQ(Message(), StringManager::GetString("newcomers_full_days", 7));
    Confirm();
    EXPECT_EQ(Message(), "");
    AwaitLobby();
    // The result was sent once, and the coins after it.
    const std::vector<std::string> calls = game.server.Calls();
    const auto paid = std::find(calls.begin() + static_cast<ptrdiff_t>(before), calls.end(), "AddCurrency");
    EXPECT_EQ(std::count(calls.begin() + static_cast<ptrdiff_t>(before), paid, "UpdateUserData"), 1);
    EXPECT_EQ(BankedCoins(), coins + 50);
    ASSERT_EQ(OUTBOX_FILE.Read().size(), 1);
    EXPECT_EQ(OUTBOX_FILE.Read().front().operation, left.front().operation);
    EXPECT_EQ(UserManager::_totalPlayCount, 0);

    CountStrangersData(game, -TestServer::LIMITS.newcomerDataBytes);
    LaunchToFirstQuestion();
    AwaitLobby();
    EXPECT_EQ(BankedCoins(), coins + 200);
    EXPECT_TRUE(OUTBOX_FILE.Read().empty());
    EXPECT_EQ(UserManager::_totalPlayCount, 1);
}

TEST_F(EntryChain, HotTimePaysOnceInEachWindowAndAgainOnANewShopDay) {
    Enter();
    const std::string firstDaysShop = Saved("shop");
    const struct {
        DateTime at;
        int pays;
    } visits[] = {{AtHotHour(11), 0},   {AtHotHour(14), 0}, {AtHotHour(13), 200},           {AtHotHour(13), 0},
                  {AtHotHour(23), 300}, {AtHotHour(24), 0}, {AtHotHour(13).AddDays(1), 200}};
    for (const auto& [at, pays] : visits) {
        SCOPED_TRACE(at.ToIso());
        EXPECT_EQ(Saved("shop"), firstDaysShop);
        const int before = BankedCoins();
        game.server.Clock(at);
        ComeBack();
        EXPECT_EQ(BankedCoins() - before, pays);
        if (pays > 0) Confirm();
        EXPECT_TRUE(Lobby().IsPractising());
    }
    EXPECT_EQ(UserManager::_shopTime, DateTime(2026, 6, 11));
    EXPECT_NE(Saved("shop"), firstDaysShop);
}

// The gift's save carries the new day: a game that stopped before the chain's own save would otherwise find the day
// unturned at its next start, clear the hot-time marks with it and pay the gift again.
TEST_F(EntryChain, ANewDayIsSavedThoughItsGiftHadToBeAskedForTwice) {
    Enter();
    const std::string firstDaysShop = Saved("shop");
    game.server.Clock(AtHotHour(12).AddDays(1));
    // The gift is the chain's first save.
    game.server.FailCall("UpdateUserData");
    const int saves = CallsOf("UpdateUserData");
    ComeBack();
    ASSERT_TRUE(Says("network_error"));
    EXPECT_EQ(BankedCoins(), 0);
    // The gift asked for again, and then the chain's save, which fails.
    game.server.FailRequest(2);
    Confirm();
    ASSERT_TRUE(Says("network_error"));
    EXPECT_EQ(CallsOf("UpdateUserData") - saves, 3);
    EXPECT_EQ(BankedCoins(), 200);
    EXPECT_NE(Saved("shop"), firstDaysShop);
    Confirm();
    EXPECT_EQ(Message(), StringManager::GetString("hot_time") + "\n" + StringManager::GetString("get_coin", 200));
    Confirm();
    EXPECT_EQ(BankedCoins(), 200);
    EXPECT_TRUE(Lobby().IsPractising());
}

TEST_F(EntryChain, AHotTimeWorthNothingIsPassedOver) {
    Enter();
    const_cast<Etc_Data&>(DataManager::GetEtcData("hot_time_1"))._value = 0;
    game.server.Clock(AtHotHour(12));
    const LogCapture log;
    ComeBack();
    EXPECT_EQ(log.Count("check end"), 1);
    EXPECT_EQ(Message(), "");
}

TEST_F(EntryChainWithAStore, AfterAMatchItAsksForAReviewOnceAndReportsALostConnection) {
    Enter();
    Browser browser;
    MainScene::_reviewPopup = true;
    UserManager::Close(false);
    ComeBack();
    Press("ReviewUI/Ok");
    EXPECT_THAT(browser.Opened(), testing::ElementsAre(testing::StartsWith("store://")));
    EXPECT_TRUE(Says("disconnect_msg"));
    EXPECT_FALSE(Lobby().IsPractising());
    Confirm();
    EXPECT_THAT(Saved("etc"), HasSubstr(R"("review":true)"));

    MainScene::_reviewPopup = true;
    UserManager::Close(true);
    ComeBack();
    EXPECT_TRUE(Lobby().IsPractising());
}

TEST_F(EntryChain, NoReviewIsAskedForWhereThereIsNoPageToWriteItOn) {
    Enter();
    MainScene::_reviewPopup = true;
    ComeBack();
    EXPECT_FALSE(User::Find("ReviewUI"));
    EXPECT_TRUE(Lobby().IsPractising());
}

TEST_F(EntryChain, SkinsWonInAScreenArePresentedWhenItClosesAndTheChainEndsOnce) {
    Enter({.skins = {{"maid", 1, 0}, {"vq", 1, 500}, {"nova", 1, 0}}});
    Press("HUD/Staff");
    EXPECT_FALSE(User::Find("HUD"));
    MainScene::_newSkin = {"maid"};
    MainScene::_upgradeSkin = {"nova", "osvar", "vq"};
    const LogCapture log;
    Press("TopBar/Home");
    for (const auto& [title, skin] : {std::pair("get_skin", "maid"), {"up_skin", "vq"}}) {
        EXPECT_THAT(User::ReadAll(),
                    testing::Contains(StringManager::GetString(title, StringManager::GetString(skin))));
        EXPECT_FALSE(MainScene::_mainCamera->Enabled());
        Press("GetSkinUI/Ok");
    }
    EXPECT_EQ(log.Count("check end"), 1);
    EXPECT_TRUE(MainScene::_mainCamera->Enabled());
    EXPECT_TRUE(Lobby().IsPractising());
    EXPECT_TRUE(User::CanClick("HUD/Play"));
}

}  // namespace
}  // namespace brimbo
