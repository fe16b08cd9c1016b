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

TEST_F(Celebrations, APurchaseIsSavedAndThenChargedOnceThoughEachStepFails) {
    Open({.wallet = {600, 0}});
    Press("CelebrationUI/Right");
    game.server.FailCall("UpdateUserData");
    game.server.FailCall("SubtractCurrency");
    Press("CelebrationUI/Buy");
    EXPECT_EQ(CallsOf("SubtractCurrency"), 0);
    Confirm();
    EXPECT_THAT(Saved("etc"), testing::ContainsRegex(R"("celeb_list":\[[^]]*2)"));
    EXPECT_EQ(BankedCoins(), 600);
    Confirm();
    EXPECT_EQ(BankedCoins(), 0);
    EXPECT_TRUE(User::CanClick("CelebrationUI/Mount"));
    EXPECT_FALSE(User::Find("CelebrationUI/Buy"));
}

TEST_F(Celebrations, OnePricedInGemsCostsNoCoins) {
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
    Press("CelebrationUI/Mount");
    EXPECT_TRUE(Says("celebration_not_empty"));
    Confirm();
    Press("Slot3/Cell");
    Press("Slot1/Cell");
    Press("CelebrationUI/Mount");
    EXPECT_THAT(UserManager::_celebration, ElementsAre(5, 1, 3, 0));
    EXPECT_TRUE(User::Find("CelebrationUI/Mounted"));

    game.server.FailCall("UpdateUserData");
    Press("TopBar/Home");
    EXPECT_TRUE(User::Find("CelebrationUI"));
    Confirm();
    EXPECT_EQ(Saved("celeb2") + Saved("celeb4"), "10");
    EXPECT_TRUE(Lobby().IsPractising());
}

}  // namespace
}  // namespace brimbo
