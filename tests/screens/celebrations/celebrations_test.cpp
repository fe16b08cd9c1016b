/*
 * Drives the celebrations window through the lobby's own buttons and checks the result on three
 * sides: what the screen shows, what UserManager holds in memory and what the server has saved.
 * Each test first enters with an account and opens the window, which starts on celebration 1, and
 * then browses, buys or mounts. A purchase is sent as soon as it is asked for, while slot changes
 * are saved by the time the window closes.
 */
#include "engine/animation/animator.h"
#include "foundation/tables/data_manager.h"
#include "screens/lobby/lobby_fixture.h"
#include "screens/lobby/lobby_player.h"

namespace brimbo {
namespace {

using testing::ElementsAre;

class Celebrations : public LobbyFixture {
protected:
    void Open(const Account& account) {
        Enter(account);
        Press("HUD/Celebrations");
    }
    static float Performed() { return Lobby()._playerObj->Object().Get<Animator>()->GetFloat("CelebrationID"); }
};

TEST_F(Celebrations, BrowsingWrapsRoundIsPerformedAndSavesNothing) {
    Open({});
    // Counted after entering, so that saves made on the way in stay out of the comparison at the
    // end.
    const int saves = CallsOf("UpdateUserData");
    Press("CelebrationUI/Left");
    EXPECT_EQ(User::Read("CelebrationUI/Name"), StringManager::GetString("celebration_ballet"));
    EXPECT_EQ(Performed(), 10);
    Press("CelebrationUI/Buy");
    EXPECT_TRUE(Says("no_gem"));
    Confirm();
    Press("CelebrationUI/Right");
    EXPECT_EQ(Performed(), 1);

    Press("TopBar/Back");
    EXPECT_FALSE(User::Find("CelebrationUI"));
    EXPECT_EQ(CallsOf("UpdateUserData"), saves);
}

TEST_F(Celebrations, APurchaseIsSavedWithItsPriceOnceThoughItFails) {
    Open({.wallet = {600, 0}});
    // Celebration 2 costs exactly the 600 coins. The first save fails and changes nothing; the
    // retry is carried out but its answer is lost, so the game asks once more for something
    // already paid.
    Press("CelebrationUI/Right");
    game.server.FailCall("UpdateUserData");
    Press("CelebrationUI/Buy");
    EXPECT_EQ(BankedCoins(), 600);
    EXPECT_THAT(Saved("etc"), testing::Not(testing::ContainsRegex(R"("celeb_list":\[[^]]*2)")));
    game.server.LoseAnswer(1);
    Confirm();
    EXPECT_THAT(Saved("etc"), testing::ContainsRegex(R"("celeb_list":\[[^]]*2)"));
    EXPECT_EQ(BankedCoins(), 0);
    Confirm();
    EXPECT_EQ(BankedCoins(), 0);
    // The price travels with the save itself, so no separate call takes the coins.
    EXPECT_EQ(CallsOf("SubtractCurrency"), 0);
    EXPECT_TRUE(User::CanClick("CelebrationUI/Mount"));
    EXPECT_FALSE(User::Find("CelebrationUI/Buy"));
}

server::Wallet After(server::Wallet wallet, int id) {
    // The wallet is a copy, so calls can be nested to take off several prices, each from the
    // currency that its cost names.
    const CostData price = *DataManager::GetCelebrationCost(id);
    (price._type == COIN_TYPE::SPECIAL ? wallet.gems : wallet.coins) -= price._value;
    return wallet;
}

// Another game on the account bought one celebration while this one buys another: both stay, each paid once.
TEST_F(Celebrations, TwoGamesOnOneAccountBuyingKeepBothPurchases) {
    const server::Wallet start{5000, 5000};
    Open({.wallet = start});
    Press("CelebrationUI/Right");
    std::string etc = Saved("etc");
    // 16 is the length of the text being replaced; if it were absent, replace would throw on npos.
    etc.replace(etc.find(R"("celeb_list":[1])"), 16, R"("celeb_list":[1,3])");
    game.server.UserData(me, {{"etc", etc}});
    game.server.Wallet(me, After(start, 3));
    Press("CelebrationUI/Buy");
    EXPECT_THAT(Saved("etc"), testing::HasSubstr(R"("celeb_list":[1,3,2])"));
    EXPECT_EQ(game.server.Wallet(me), After(After(start, 3), 2));
    Press("CelebrationUI/Right");  // the one that the other game bought shows as owned here too
    EXPECT_TRUE(User::CanClick("CelebrationUI/Mount"));

    // This game offers it again, as if it had not heard of it when the other bought it.
    game.server.UserData(me, {{"etc", Saved("etc") + " "}});
    // Forgotten in this game's memory only: the server still lists 3, so buying it again must
    // charge nothing. Going left and right brings 3 up afresh.
    UserManager::RemoveCelebration(3);
    Press("CelebrationUI/Left");
    Press("CelebrationUI/Right");
    Press("CelebrationUI/Buy");
    EXPECT_TRUE(Says("celebration_bought_elsewhere"));
    Confirm();
    EXPECT_EQ(game.server.Wallet(me), After(After(start, 3), 2));
    EXPECT_TRUE(User::CanClick("CelebrationUI/Mount"));
}

// Reading the data again for a purchase keeps what the window has changed and not yet saved.
TEST_F(Celebrations, APurchaseAfterAnotherGamesSaveKeepsTheSlotsChangedMeanwhile) {
    Open({.wallet = {5000, 0}, .profile = [] { UserManager::_celebration = {1, 0, 0, 0}; }});
    // Empties slot 0, which is saved under celeb1, since the keys count from one.
    Press("Slot0/Cell");
    game.server.UserData(me, {{"league", "900"}});
    Press("CelebrationUI/Right");
    Press("CelebrationUI/Buy");
    EXPECT_TRUE(UserManager::HasCelebration(2));
    EXPECT_EQ(UserManager::_celebration[0], 0);
    EXPECT_EQ(UserManager::_leaguePoint, 900);
    Press("TopBar/Back");
    EXPECT_EQ(Saved("celeb1"), "0");
    EXPECT_EQ(Saved("league"), "900");
}

// The slots that another game filled show as soon as a purchase here has read them.
TEST_F(Celebrations, SlotsFilledOnAnotherGameShowOnceAPurchaseReadsThem) {
    Open({.wallet = {5000, 0}, .profile = [] { UserManager::_celebration = {1, 0, 0, 0}; }});
    EXPECT_FALSE(User::Find("Slot1/Cell"));
    game.server.UserData(me, {{"celeb2", "1"}});
    Press("CelebrationUI/Right");
    Press("CelebrationUI/Buy");
    EXPECT_TRUE(UserManager::HasCelebration(2));
    EXPECT_TRUE(User::CanClick("Slot1/Cell"));
}

TEST_F(Celebrations, OnePricedInGemsCostsNoCoins) {
    // Gems for exactly the price of 10, which is one step left of 1.
    Open({.wallet = {999, DataManager::GetCelebrationCost(10)->_value}});
    Press("CelebrationUI/Left");
    Press("CelebrationUI/Buy");
    EXPECT_EQ(game.server.Wallet(me), (server::Wallet{999, 0}));
    EXPECT_TRUE(UserManager::HasCelebration(10));
}

TEST_F(Celebrations, MountingFillsTheFirstGapAndClosingWaitsForTheSave) {
    Open({.profile = [] {
        for (const int id : {1, 2, 3, 4, 5}) UserManager::AddCelebration(id);
        UserManager::_celebration = {5, 4, 3, 2};
    }});
    // Celebration 1 is on show and all four slots are taken, so it is refused. Emptying 3 and 1
    // leaves {5, 0, 3, 0}, and 1 then goes into the lower gap, not the one emptied first.
    Press("CelebrationUI/Mount");
    EXPECT_TRUE(Says("celebration_not_empty"));
    Confirm();
    Press("Slot3/Cell");
    Press("Slot1/Cell");
    Press("CelebrationUI/Mount");
    EXPECT_THAT(UserManager::_celebration, ElementsAre(5, 1, 3, 0));
    EXPECT_TRUE(User::Find("CelebrationUI/Mounted"));

    // The failed save keeps the window open until Confirm has sent it again.
    game.server.FailCall("UpdateUserData");
    Press("TopBar/Home");
    EXPECT_TRUE(User::Find("CelebrationUI"));
    Confirm();
    EXPECT_EQ(Saved("celeb2") + Saved("celeb4"), "10");
    EXPECT_TRUE(Lobby().IsPractising());
}

}  // namespace
}  // namespace brimbo
