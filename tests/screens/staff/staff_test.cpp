#include "foundation/tables/data_manager.h"
#include "screens/lobby/lobby_fixture.h"

namespace brimbo {
namespace {

using testing::HasSubstr;

using Staff = LobbyFixture;

constexpr float PATIENCE = 600;

int NextPracticeGoal() {
    RunUntil([] { return UserManager::_readyCoin > 0; }, PATIENCE);
    return UserManager::_readyCoin;
}

int PriceFrom(int level) {
    return DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::MOVE_SPEED)->_cost.at(level)._value;
}

// The level and its price are one save: a failure leaves the player neither, and a retry that repeats an answered
// save buys nothing more.
TEST_F(Staff, ALevelIsBoughtWithItsPriceOnceThroughFailures) {
    const int price = PriceFrom(0);
    Enter({.wallet = {price, 0}});
    Press("HUD/Staff");
    game.server.FailCall("UpdateUserData");
    Press("UpgradeCell/Buy");
    EXPECT_EQ(Saved("staff"), "");
    EXPECT_EQ(BankedCoins(), price);
    game.server.LoseAnswer(1);
    Confirm();
    EXPECT_EQ(BankedCoins(), 0);
    Confirm();
    EXPECT_EQ(Saved("staff"), R"({"MOVE_SPEED":1})");
    EXPECT_EQ(BankedCoins(), 0);
    EXPECT_EQ(CallsOf("SubtractCurrency"), 0);
    EXPECT_THAT(User::Read("UpgradeCell/Name"), HasSubstr("(1/5)"));
    EXPECT_THAT(User::Read("UpgradeCell/Info"), HasSubstr("+2%</color> => <color='red'>+4%"));

    Press("UpgradeCell/Buy");
    EXPECT_TRUE(Says("no_coin"));
    EXPECT_EQ(UserManager::GetStaffLevel(STAFF_ATTRIBUTE::MOVE_SPEED), 1);
}

// Another game on the account saved first: this one reads the data again and buys on it, or says that the level it
// was buying is bought already.
TEST_F(Staff, ALevelBoughtOnAnotherGameIsNotBoughtAgain) {
    Enter({.wallet = {PriceFrom(0) + PriceFrom(1), 0}});
    Press("HUD/Staff");
    game.server.UserData(me, {{"staff", R"({"MOVE_SPEED":1})"}, {"league", "700"}});
    game.server.Wallet(me, {PriceFrom(1), 0});
    Press("UpgradeCell/Buy");
    EXPECT_TRUE(Says("staff_bought_elsewhere"));
    Confirm();
    EXPECT_EQ(BankedCoins(), PriceFrom(1));
    EXPECT_THAT(User::Read("UpgradeCell/Name"), HasSubstr("(1/5)"));
    EXPECT_EQ(UserManager::_leaguePoint, 700);

    game.server.UserData(me, {{"skin1", "maid"}});  // what the other game saves next has nothing to do with it
    Press("UpgradeCell/Buy");
    EXPECT_EQ(Saved("staff"), R"({"MOVE_SPEED":2})");
    EXPECT_EQ(Saved("skin1"), "maid");
    EXPECT_EQ(BankedCoins(), 0);
}

// Another game saves just before each of this one's saves. A few times in a row are redone without a word; past
// them, the player is told so, in words of their own, and OK buys the level once.
TEST_F(Staff, AGameThatKeepsSavingFirstIsOutwaitedAndToldOfPastItsTries) {
    Enter({.wallet = {PriceFrom(0) + PriceFrom(1), 0}});
    Press("HUD/Staff");
    int league = 700;
    const auto otherSaves = [&] { game.server.UserData(me, {{"league", std::to_string(++league)}}); };
    game.server.Meanwhile("UpdateUserData", 3, otherSaves);
    Press("UpgradeCell/Buy");
    EXPECT_FALSE(User::Find("OkCancelUI"));
    EXPECT_EQ(Saved("staff"), R"({"MOVE_SPEED":1})");
    EXPECT_EQ(UserManager::_leaguePoint, league);

    game.server.Meanwhile("UpdateUserData", 4, otherSaves);
    Press("UpgradeCell/Buy");
    EXPECT_TRUE(Says("saved_elsewhere_busy"));
    EXPECT_EQ(Saved("staff"), R"({"MOVE_SPEED":1})");
    Confirm();
    EXPECT_EQ(Saved("staff"), R"({"MOVE_SPEED":2})");
    EXPECT_EQ(BankedCoins(), 0);
    EXPECT_EQ(Saved("league"), std::to_string(league));
}

// Reading the data again for one row's purchase brings what another game bought on the others, which show it at once.
TEST_F(Staff, EveryRowShowsWhatAnotherGameBoughtOnceItIsRead) {
    Enter({.wallet = {99'999, 0}});
    Press("HUD/Staff");
    game.server.UserData(me, {{"staff", R"({"MOVE_SPEED":1})"}});
    Press("UpgradeCell#1/Buy");
    EXPECT_EQ(Saved("staff"), R"({"DASH_SPEED":1,"MOVE_SPEED":1})");
    EXPECT_THAT(User::Read("UpgradeCell#0/Name"), HasSubstr("(1/5)"));
    EXPECT_THAT(User::Read("UpgradeCell#0/Info"), HasSubstr("+2%</color> => <color='red'>+4%"));
    EXPECT_THAT(User::Read("UpgradeCell#1/Name"), HasSubstr("(1/5)"));
}

TEST_F(Staff, APriceThatAnotherGameSpentMeanwhileBuysNothing) {
    Enter({.wallet = {PriceFrom(0), 0}});
    Press("HUD/Staff");
    game.server.Wallet(me, {PriceFrom(0) - 1, 0});
    Press("UpgradeCell/Buy");
    EXPECT_TRUE(Says("no_coin"));
    EXPECT_EQ(UserManager::GetStaffLevel(STAFF_ATTRIBUTE::MOVE_SPEED), 0);
    EXPECT_EQ(UserManager::GetCoin(COIN_TYPE::DEFAULT), PriceFrom(0) - 1);
    EXPECT_EQ(Saved("staff"), "");
}

TEST_F(Staff, TheLastLevelCostsGemsAndRetiresTheButton) {
    const int price = DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::MOVE_SPEED)->_cost.at(4)._value;
    Enter({.wallet = {99'999, price}, .profile = [] {
               for (int level = 0; level < 4; ++level) UserManager::UpStaffLevel(STAFF_ATTRIBUTE::MOVE_SPEED);
           }});
    Press("HUD/Staff");
    Press("UpgradeCell/Buy");
    EXPECT_EQ(game.server.Wallet(me), (server::Wallet{99'999, 0}));
    EXPECT_TRUE(User::Find("UpgradeCell#0/Max"));
    EXPECT_THAT(User::Read("UpgradeCell/Info"), testing::EndsWith(" +10%"));
    Press("UpgradeSub#2/UpgradeCell#1/Buy");
    EXPECT_TRUE(Says("no_gem"));
}

// What the row calls the present is what a goal pays, before the first level is bought and after.
TEST_F(Staff, TicketSalesTellWhatAPracticeGoalPaysNowAndAfterTheUpgrade) {
    const int price = DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::LOBBY_BONUS)->_cost.at(0)._value;
    Enter({.wallet = {price, 0}});
    EXPECT_EQ(NextPracticeGoal(), 1);
    Press("HUD/Staff");
    const std::string ticketSales = "UpgradeSub#2/UpgradeCell#0";
    EXPECT_THAT(User::Read(ticketSales + "/Info"), HasSubstr("'>1</color> => <color='red'>2</color>"));

    Press(ticketSales + "/Buy");
    EXPECT_THAT(User::Read(ticketSales + "/Info"), HasSubstr("'>2</color> => <color='red'>4</color>"));
    Press("TopBar/Back");
    EXPECT_EQ(NextPracticeGoal(), 2);
}

}  // namespace
}  // namespace brimbo
