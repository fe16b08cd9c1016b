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

TEST_F(Staff, ALevelIsSavedThenChargedOnceThroughFailures) {
    const int price = DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::MOVE_SPEED)->_cost.at(0)._value;
    Enter({.wallet = {price, 0}});
    Press("HUD/Staff");
    game.server.FailCall("UpdateUserData");
    game.server.FailCall("SubtractCurrency");
    Press("UpgradeCell/Buy");
    Confirm();
    EXPECT_EQ(Saved("staff"), UserManager::GetKeyDic({.staff = true})["staff"]);
    EXPECT_EQ(BankedCoins(), price);
    Confirm();
    EXPECT_EQ(BankedCoins(), 0);
    EXPECT_THAT(User::Read("UpgradeCell/Name"), HasSubstr("(1/5)"));
    EXPECT_THAT(User::Read("UpgradeCell/Info"), HasSubstr("+2%</color> => <color='red'>+4%"));

    Press("UpgradeCell/Buy");
    EXPECT_TRUE(Says("no_coin"));
    EXPECT_EQ(UserManager::GetStaffLevel(STAFF_ATTRIBUTE::MOVE_SPEED), 1);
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
