// One account on two computers: an e-mail link carries it to the second, and both buy at once.
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "online_fixture.h"
#include "scenario/front_end.h"
#include "scenario/user.h"
#include "screens/shop/shop_skin_cell.h"
#include "services/requests.h"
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

    /// The path of the cell of that offer of the day.
    static std::string Offer(int index) { return index == 0 ? "ShopSkinCell" : fmt::format("ShopSkinCell#{}", index); }

    int OfferPrice(OnlinePlayer& player, int index) {
        return std::stoi(
            player.Do([](const std::string& buy) { return User::Read(buy); }, Offer(index) + "/Buy/Amount"));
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

// This computer's account had never saved its league points, as a new account has not, and the other saves some. A
// purchase here is refused as stale and reads the data again: this computer then has the other's points, not the ones
// that it held by default, and saves those.
TEST_F(TwoComputers, PointsSavedOnTheOtherAreNotUndoneByThisOnesDefault) {
    venue.ForgetSavedData(home, "league");
    home.Do([] { Scenes::Load("LogoScene"); });
    home.AwaitLobby();
    const int held = home.Do([] { return UserManager::_leaguePoint; });
    away.Do(
        [](int points) {
            UserManager::_leaguePoint = points;
            BackendStep::Run(Requests::Save({.league = true}));
        },
        held + 7);
    away.Await("the save", [] { return !PopupManager::IsLoading(); });
    ASSERT_EQ(venue.SavedData(home, "league"), std::to_string(held + 7));

    for (const char* button : {"HUD/Celebrations", "CelebrationUI/Right", "CelebrationUI/Buy"}) home.Click(button);
    home.Await("the celebration", [] { return !PopupManager::IsLoading(); });
    EXPECT_THAT(venue.SavedData(home, "etc"), testing::HasSubstr(R"("celeb_list":[1,2])"));
    EXPECT_EQ(home.Do([] { return UserManager::_leaguePoint; }), held + 7);
    home.Do([] { BackendStep::Run(Requests::Save({.league = true})); });
    home.Await("the save", [] { return !PopupManager::IsLoading(); });
    EXPECT_EQ(venue.SavedData(home, "league"), std::to_string(held + 7));
    EXPECT_EQ(home.Faults() + away.Faults(), "");
}

// The day's offers are one list on both computers. One bought on both at once is sold once, and the other is told so;
// two bought at once are both sold, the later on what the earlier saved.
TEST_F(TwoComputers, AnOfferBoughtOnBothAtOnceIsSoldOnce) {
    // The first two that are on offer.
    const auto offered = home.Do([] {
        std::array<int, 2> offers{-1, -1};
        int found = 0;
        for (int index = 0; index < ShopSkinCell::SHOWN_OFFERS && found < 2; ++index) {
            if (UserManager::_shopSkin[index] && !UserManager::_shopSkinFinished[index]) offers[found++] = index;
        }
        return offers;
    });
    ASSERT_GE(offered[1], 0);
    for (OnlinePlayer* player : {&home, &away}) player->Click("HUD/Shop");
    const int first = OfferPrice(home, offered[0]);
    ClickOnBoth(Offer(offered[0]) + "/Buy", Offer(offered[0]) + "/Buy");
    const auto told = [] { return Says("offer_bought_elsewhere"); };
    EXPECT_NE(home.Do(told), away.Do(told));
    EXPECT_EQ(venue.BankedCoins(home), COINS - first);
    for (OnlinePlayer* player : {&home, &away}) player->Click(player->Do(told) ? "OkUI/Ok" : "RandomBoxUI/Ok");

    const int again = OfferPrice(away, offered[0]);
    const int other = OfferPrice(home, offered[1]);
    EXPECT_EQ(again, 5 * first);
    ClickOnBoth(Offer(offered[1]) + "/Buy", Offer(offered[0]) + "/Buy");
    EXPECT_FALSE(home.Do(told) || away.Do(told));
    EXPECT_EQ(venue.BankedCoins(home), COINS - first - again - other);
    const std::string shop = venue.SavedData(home, "shop");
    EXPECT_THAT(shop, testing::ContainsRegex(fmt::format(R"("item{}":\{{[^}}]*"se":true,"fin":true)", offered[0] + 1)));
    EXPECT_THAT(shop,
                testing::ContainsRegex(fmt::format(R"("item{}":\{{[^}}]*"se":true,"fin":false)", offered[1] + 1)));
    EXPECT_EQ(home.Faults() + away.Faults(), "");
}

}  // namespace
}  // namespace brimbo
