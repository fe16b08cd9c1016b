// One account on two computers: an e-mail link carries it to the second, and both buy at once.
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/tables/data_manager.h"
#include "online_fixture.h"
#include "scenario/front_end.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

constexpr const char* EMAIL = "panda@example.org";
constexpr const char* PASSWORD = "kick-off-2027";
constexpr int COINS = 100'000;

bool answered = false;

class TwoComputers : public OnlineFixture {
protected:
    void SetUp() override {
        home.AwaitLobby();
        home.Do([] {
            ServerManager::AddCustomAccount("rocketpanda", EMAIL, PASSWORD, [](bool, int) { answered = true; });
        });
        home.Await("the e-mail link", [] { return answered; });
        away.AwaitLobby();
        away.Do([] { ServerManager::LoginEmail(EMAIL, PASSWORD, [](bool) { answered = true; }); });
        away.Await("the e-mail sign-in", [] { return answered; });
        venue.BankedCoins(home, COINS);
        away.Do([] { Scenes::Load("LogoScene"); });
        away.AwaitLobby();
        home.Do([] { ServerManager::GetInventory(nullptr); });
        ASSERT_EQ(away.Do([] { return ServerManager::UserID(); }), home.Do([] { return ServerManager::UserID(); }));
    }

    /// Clicks it on both, one straight after the other, and waits until both have their answers.
    void ClickOnBoth(const std::string& first, const std::string& second) {
        home.Click(first);
        away.Click(second);
        for (OnlinePlayer* player : {&home, &away}) {
            player->Await("the purchase", [] { return !PopupManager::IsLoading(); });
        }
    }

    int Price(int celebration) {
        return home.Do([](int id) { return DataManager::GetCelebrationCost(id)->_value; }, celebration);
    }

    OnlinePlayer& home = venue.Add("Rocket Panda");
    OnlinePlayer& away = venue.Add("Panda Abroad");
};

TEST_F(TwoComputers, BuyingAtOnceNeverPaysTwiceNorLosesAPurchase) {
    const int levelPrice =
        home.Do([] { return DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::MOVE_SPEED)->_cost.at(0)._value; });
    for (OnlinePlayer* player : {&home, &away}) player->Click("HUD/Staff");
    ClickOnBoth("UpgradeCell/Buy", "UpgradeCell/Buy");
    EXPECT_EQ(venue.SavedData(home, "staff"), R"({"MOVE_SPEED":1})");
    EXPECT_EQ(venue.BankedCoins(home), COINS - levelPrice);
    const auto told = [] { return Says("staff_bought_elsewhere"); };
    EXPECT_NE(home.Do(told), away.Do(told));

    for (OnlinePlayer* player : {&home, &away}) {
        if (player->Do(told)) player->Click("OkUI/Ok");
        player->Click("TopBar/Back");
        player->AwaitLobby();
        player->Click("HUD/Celebrations");
    }
    home.Click("CelebrationUI/Right");                                       // 2
    for (int step = 0; step < 3; ++step) away.Click("CelebrationUI/Right");  // 4
    ClickOnBoth("CelebrationUI/Buy", "CelebrationUI/Buy");
    EXPECT_THAT(venue.SavedData(home, "etc"), testing::ContainsRegex(R"("celeb_list":\[1,(2,4|4,2)\])"));
    EXPECT_EQ(venue.BankedCoins(home), COINS - levelPrice - Price(2) - Price(4));
    EXPECT_EQ(home.Faults() + away.Faults(), "");
}

}  // namespace
}  // namespace brimbo
