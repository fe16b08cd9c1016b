/*
 * Buys in the shop while the test server fails calls, loses answers or lets another game change
 * the account, and checks that nothing is paid or charged twice. Offers, packs and boxes are
 * booked in one server call that takes the price and grants the goods, while the free gems travel
 * with a save of the profile. After a purchase the tests compare the screen, the profile in memory
 * and the server's account. Enter must come first, because it names the player whose account is
 * read.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/tables/data_manager.h"
#include "screens/lobby/lobby_fixture.h"
#include "screens/shop/offer_price.h"
#include "screens/shop/shop_cell.h"
#include "screens/shop/shop_ui.h"
#include "services/server_manager.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The name under which the server lists a booking. The same name picks the call that is to fail or
// be overtaken, and counts how often it was sent.
constexpr std::string_view BOOKING = "RunFunction/addSkin2";

/// The shop is open on offers of a new skin, one that is a card short of its next level, and an empty slot.
class Shop : public LobbyFixture {
protected:
    // Hides the fixture's own Enter. The offers are put in place before the shop is opened, so
    // that the window shows these and not the day's own.
    void Enter(server::Wallet wallet) {
        me = game.EnterAs({.wallet = wallet, .skins = {{"maid", 1, 1}, {"tamsk", 1, 9}}});
        UserManager::_shopSkin = {std::make_shared<RewardData>("nova", 1), std::make_shared<RewardData>("maid", 4)};
        UserManager::_shopSkinFinished = {false, false, true, true};
        Press("HUD/Shop");
    }

    /// The server moves on to tomorrow, and the game's own countdown runs out.
    void PassMidnight() {
        // The server's clock is reckoned from _shopTime, so it has to be set before the next line
        // moves that back by a day. The two extra seconds put the server clearly past the change
        // of day.
        game.server.Clock(UserManager::_shopTime.AddDays(1).AddSeconds(2));
        UserManager::_shopTime = UserManager::_shopTime.AddDays(-1);
    }

    // Reads the server's account, not the balance that the game believes it has.
    server::Wallet Wallet() { return game.server.Wallet(me); }
};

TEST(OfferPrice, DropsTheCardCostsFractionAndRoundsHalvesToEven) {
    const auto priced = [](OfferPrice offer) { return std::tuple(offer.cards, offer.listPrice, offer.price); };
    // The card cost of 25.9 drops to 25, so 4 cards list at 100 and sell at 80. The five-fold
    // offer has 20 cards, lists at 500 and sells at 400.
    EXPECT_EQ(priced(PriceOffer(4, false, 25.9f, 0.8f)), std::tuple(4, 100, 80));
    EXPECT_EQ(priced(PriceOffer(4, true, 25.9f, 0.8f)), std::tuple(20, 500, 400));
    // Half of 125 is 62.5, which goes down to the even 62, while half of 127 is 63.5, which goes
    // up to the even 64.
    EXPECT_EQ(PriceOffer(1, false, 125, 0.5f).price, 62);
    EXPECT_EQ(PriceOffer(1, false, 127, 0.5f).price, 64);
}

TEST_F(Shop, APackIsPaidOnceHoweverItsFailuresAreAnswered) {
    const Shop_Data& pack = *DataManager::GetShopDataByID(2);
    // The gems cover exactly one pack, so a second charge could not go unnoticed.
    Enter({0, pack._cost});
    Press("CoinTab");
    // Both the first try and its repeat fail. Cancel then gives the purchase up without leaving
    // the game, and the wallet is as it was.
    game.server.FailCall(BOOKING, 2);
    Press("ShopCell#1/Buy");
    Confirm();
    ASSERT_TRUE(Says("network_error"));
    Press("OkCancelUI/Cancel");
    EXPECT_FALSE(World::IsQuitting());
    EXPECT_EQ(Wallet(), (server::Wallet{0, pack._cost}));

    Press("ShopCell#1/Buy");
    EXPECT_TRUE(Says("shop_success"));
    Confirm();
    // The press that succeeded took the price once, so nothing is left for another pack.
    Press("ShopCell#1/Buy");
    EXPECT_TRUE(Says("no_gem"));
    EXPECT_EQ(Wallet(), (server::Wallet{pack._value, 0}));
}

TEST_F(Shop, APackOfGemsPaysGems) {
    Enter({0, 10});
    Press("CoinTab");
    const Shop_Data gems{._id = 6, ._cost = 10, ._coinType = COIN_TYPE::SPECIAL, ._origin = 25, ._value = 25};
    {
        // Setting up a cell with this pack logs a fault. The braces keep the allowance to that one
        // call, so a fault during the purchase still counts.
        const LogCapture noIconShips(LogCapture::Faults::EXPECTED);
        User::Find("ShopCell")->Get<ShopCell>()->Initialize(gems);
    }
    Press("ShopCell/Buy");
    // The price and the goods are both gems: 10 - 10 + 25 = 25.
    EXPECT_EQ(Wallet(), (server::Wallet{0, 25}));
}

// The gems and the mark that they were taken are one save.
TEST_F(Shop, FreeGemsArePaidOnceEvenWhenTheSaveFailsOrItsAnswerIsLost) {
    Enter({});
    Press("GemTab");
    game.server.FailCall("UpdateUserData");
    User::Click("ShopFreeCell/Watch");
    WatchVideo();
    ASSERT_TRUE(Says("network_error"));
    EXPECT_FALSE(UserManager::_shopFreeGem);
    EXPECT_EQ(Wallet().gems, 0);
    // This time the server does save, but the game never hears of it and must still treat the gems
    // as not taken. The next Confirm repeats a save that has already been made, and the gems may
    // not be added again.
    game.server.LoseAnswer(1);
    Confirm();
    ASSERT_TRUE(Says("network_error"));
    EXPECT_FALSE(UserManager::_shopFreeGem);
    Confirm();

    const int gems = DataManager::GetEtcData("shop_free_gem").GetIntValue();
    EXPECT_EQ(Message(), StringManager::GetString("get_gem", gems));
    Confirm();
    EXPECT_EQ(Wallet().gems, gems);
    EXPECT_FALSE(User::Find("ShopFreeCell/Watch"));
    // The countdown starts at about 23 hours, and the pattern allows it to have run for up to ten
    // minutes since.
    EXPECT_THAT(User::Read("Taken/Amount"), testing::MatchesRegex("23:00:00|22:5.:.."));
    // The server's copy must be exactly what the game would write now.
    EXPECT_EQ(Saved("shop"), UserManager::GetKeyDic({.shop = true})["shop"]);
}

TEST_F(Shop, AnOfferSellsOnceThenFiveFoldThenIsGone) {
    Enter({10'000, 0});
    const LogCapture log;
    EXPECT_TRUE(User::Find("ShopSkinCell#2/NoOffer"));
    const int price = std::stoi(User::Read("ShopSkinCell#1/Buy/Amount"));
    // The cards, the price and the mark that the offer was bought go in one call. Its answer is lost, and the player
    // buys again.
    game.server.LoseAnswer(1);
    Press("ShopSkinCell#1/Buy");
    ASSERT_TRUE(Says("playfab_error"));
    Confirm();
    // The offer is already marked as bought on the server, although the player was told of an
    // error.
    EXPECT_THAT(game.server.UserData(me).at("shop"), HasSubstr(R"("id":"maid","cnt":4,"se":true)"));
    Press("ShopSkinCell#1/Buy");
    // The second press shows the purchase that went through, not a new one. The player's 1 card
    // and the 4 bought make 5, where the next level needs 2.
    EXPECT_EQ(User::Read("BoxCell/Count"), "X4");
    EXPECT_EQ(User::Read("BoxCell/CardBar"), "5/2");
    Press("RandomBoxUI/Ok");

    EXPECT_EQ(User::Read("ShopSkinCell#1/Count"), "X 20");
    Press("ShopSkinCell#1/Buy");
    Press("RandomBoxUI/Ok");
    EXPECT_TRUE(User::Find("ShopSkinCell#1/SoldOut"));
    // One price for the first sale and five for the five-fold one make 6. The cards add up the
    // same way: 1 + 4 + 20 = 25.
    EXPECT_EQ(Wallet().coins, 10'000 - 6 * price);
    EXPECT_EQ(game.server.Skin(me, "maid")->cards, 25);
    // The skin was bought twice but is queued for its level only once.
    EXPECT_THAT(MainScene::_upgradeSkin, ElementsAre("maid"));
    EXPECT_EQ(log.Count("shop_skin_one"), 1);
    EXPECT_EQ(log.Count("item_acquired"), 2);
}

// The offer is bought on the data as another game on the account saved it: at once, and after a failed try that the
// player repeats. An offer that the other game bought itself is not sold again.
TEST_F(Shop, AnOfferIsBoughtOnWhatAnotherGameSavedUnlessItBoughtIt) {
    Enter({10'000, 0});
    const int price = std::stoi(User::Read("ShopSkinCell#1/Buy/Amount"));
    // The other game's save holds the same shop and a new league, so the offer is still for sale,
    // but on data that this game has not seen.
    TextMap saved = UserManager::GetKeyDic({.shop = true});
    saved["league"] = "900";
    game.server.UserData(me, saved);
    Press("ShopSkinCell#1/Buy");
    Press("RandomBoxUI/Ok");
    EXPECT_EQ(Wallet().coins, 10'000 - price);

    game.server.FailCall(BOOKING);
    Press("ShopSkinCell#1/Buy");
    ASSERT_TRUE(Says("playfab_error"));
    Confirm();
    // The account changes again between the failed try and its repeat, so the repeat can't rest on
    // what the first try had read.
    game.server.UserData(me, {{"league", "901"}});
    Press("ShopSkinCell#1/Buy");
    Press("RandomBoxUI/Ok");
    EXPECT_TRUE(User::Find("ShopSkinCell#1/SoldOut"));
    EXPECT_EQ(Wallet().coins, 10'000 - 6 * price);
    EXPECT_EQ(Saved("league"), "901");

    const std::string shop = Saved("shop");
    const std::string offer = R"("id":"nova","cnt":1,"se":false)";
    // The replacement below needs this text to be there, since replace throws when find comes back
    // empty-handed.
    ASSERT_THAT(shop, HasSubstr(offer));
    std::string bought = shop;
    bought.replace(bought.find(offer), offer.size(), R"("id":"nova","cnt":1,"se":true)");
    game.server.Meanwhile(BOOKING, 1, [&] { game.server.UserData(me, {{"shop", bought}}); });
    Press("ShopSkinCell/Buy");
    EXPECT_TRUE(Says("offer_bought_elsewhere"));
    Confirm();
    EXPECT_EQ(Wallet().coins, 10'000 - 6 * price);
    // The other game's purchase is taken over without a charge here, and the cell moves on to the
    // five-fold offer: 1 x 5 cards.
    EXPECT_EQ(User::Read("ShopSkinCell/Count"), "X 5");
}

TEST_F(Shop, ASkinIsNewOnlyOnceItIsBookedAndThenMakesItsEntrance) {
    // 40 coins are too few for the four cards of maid but enough for the single card of nova.
    Enter({40, 0});
    Press("ShopSkinCell#1/Buy");
    EXPECT_TRUE(Says("no_coin"));
    Confirm();
    game.server.FailCall(BOOKING);
    Press("ShopSkinCell/Buy");
    EXPECT_TRUE(Says("playfab_error"));
    // A failed booking must leave no trace of the skin, neither the mark as new nor a place in the
    // queue for its entrance.
    EXPECT_FALSE(UserManager::HasSkinNew());
    EXPECT_THAT(MainScene::_newSkin, IsEmpty());
    Confirm();

    Press("ShopSkinCell/Buy");
    Press("RandomBoxUI/Ok");
    EXPECT_THAT(Saved("new"), HasSubstr("nova"));
    // The entrance waits until the player is back in the lobby, and Play can be clicked again once
    // it is closed.
    Press("TopBar/Back");
    EXPECT_EQ(User::Read("GetSkinUI/Title"), StringManager::GetString("get_skin", StringManager::GetString("nova")));
    Press("GetSkinUI/Ok");
    EXPECT_TRUE(User::CanClick("HUD/Play"));
}

TEST_F(Shop, ABoxIsChargedOnceAndNothingInterruptsItsOpening) {
    const Box_Data& box = *DataManager::GetBoxData("world_box");
    Enter({0, box._cost});
    game.server.FailCall(BOOKING);
    EXPECT_EQ(User::Read("WorldBox/Buy/Amount"), std::to_string(box._cost));
    Press("WorldBox/Buy");
    // The opening starts only after the booking has succeeded, so a failed one shows no stage.
    EXPECT_FALSE(User::Find("BoxStage"));
    Confirm();

    // While the box opens, Home can't be clicked and Back does nothing. The test then waits for
    // the rewards to appear by themselves.
    EXPECT_FALSE(User::CanClick("TopBar/Home"));
    User::PressBack();
    EXPECT_TRUE(User::Find("BoxStage"));
    ASSERT_TRUE(RunUntil([] { return User::Find("RandomBoxUI") != nullptr; }));
    EXPECT_EQ(User::Read("RandomBoxUI/Heading"), StringManager::GetString("world_box"));
    EXPECT_EQ(std::ssize(User::Find("RandomBoxUI/Rewards")->Children()), box._count);
    Press("RandomBoxUI/Ok");

    // The failed try and its repeat took the price once, which leaves 0 gems and no second box.
    Press("WorldBox/Buy");
    EXPECT_TRUE(Says("no_gem"));
    EXPECT_EQ(Wallet().gems, 0);
}

// Another game on the account spends the gems just before this one's booking reaches the server: the player is told
// that the gems are short and sees how many are left, and nothing is opened, paid or sent again.
TEST_F(Shop, AGemPurchaseWhoseGemsAnotherGameSpentSaysTheyAreShort) {
    const Shop_Data& pack = *DataManager::GetShopDataByID(2);
    const Box_Data& box = *DataManager::GetBoxData("world_box");
    Enter({});
    for (const auto& [tab, button, cost] :
         {std::tuple{"CoinTab", "ShopCell#1/Buy", pack._cost}, {"SkinTab", "WorldBox/Buy", box._cost}}) {
        SCOPED_TRACE(button);
        // The wallet is changed on the server, and the inventory is then fetched so that the game
        // believes it can pay. Otherwise the purchase could be turned down before any booking is
        // sent.
        game.server.Wallet(me, {0, cost});
        ServerManager::GetInventory({});
        Settle();
        Press(tab);
        const int before = CallsOf(BOOKING);
        // One gem is missing by the time the booking is handled, so it is the server that refuses.
        game.server.Meanwhile(BOOKING, 1, [&, cost = cost] { game.server.Wallet(me, {0, cost - 1}); });
        Press(button);
        EXPECT_TRUE(Says("no_gem"));
        // A window with a choice would offer a repeat, which can't help when the gems are gone.
        EXPECT_FALSE(User::Find("OkCancelUI"));
        Confirm();
        EXPECT_FALSE(User::Find("OkUI"));
        EXPECT_FALSE(User::Find("BoxStage"));
        EXPECT_FALSE(User::Find("RandomBoxUI"));
        EXPECT_EQ(CallsOf(BOOKING) - before, 1);
        EXPECT_EQ(Wallet(), (server::Wallet{0, cost - 1}));
        // The game has also taken over the server's balance, so the player sees what is really
        // left.
        EXPECT_EQ(UserManager::GetCoin(COIN_TYPE::SPECIAL), cost - 1);
    }
}

TEST_F(Shop, ABoxBoughtAboveTheSkinsWindowPaysWhatItShowsAndRestocksThatWindow) {
    const Box_Data& box = *DataManager::GetBoxData("super_box");
    // Goes round the Enter above, which would open the shop straight from the lobby. Here the
    // skins' window has to lie beneath it.
    me = game.EnterAs({.wallet = {0, box._cost}});
    Press("HUD/Skins");
    Press("TopBar/Gems");
    EXPECT_EQ(User::Read("Strip/Title"), StringManager::GetString("shop_title"));
    Press("SkinTab");
    EXPECT_EQ(User::Read("SuperBox/Buy/Amount"), std::to_string(box._cost));
    Press("SuperBox/Buy");
    ASSERT_TRUE(RunUntil([] { return User::Find("RandomBoxUI") != nullptr; }));
    int coinsShown = 0;
    // Only some cells hold coins; those without an amount are passed over. What the cells show
    // must add up to what the server paid.
    for (int cell = 0; cell < box._count; ++cell) {
        const std::string coins = fmt::format("BoxCell#{}/Coins/Amount", cell);
        if (User::Find(coins)) coinsShown += std::stoi(User::Read(coins));
    }
    EXPECT_EQ(Wallet(), (server::Wallet{coinsShown, 0}));

    Press("RandomBoxUI/Ok");
    Press("TopBar/Back");
    // The player starts with 2 skins, and the box adds the new ones. Cells count from 0, so with 3
    // new skins cell 4 exists and cell 5 does not.
    const size_t owned = 2 + MainScene::_newSkin.size();
    EXPECT_TRUE(User::Find(fmt::format("SkinCell#{}", owned - 1)));
    EXPECT_FALSE(User::Find(fmt::format("SkinCell#{}", owned)));
    for (const std::string& skin : MainScene::_newSkin) EXPECT_THAT(Saved("new"), HasSubstr(skin));
}

TEST_F(Shop, ABookingAddsUpItsEntriesAndQueuesEachSkinOnce) {
    Enter({5, 30});
    int booked = 0;
    game.server.FailCall(BOOKING);
    // Entries for the same thing are added up: maid gets 1 + 2 cards on top of 1, which makes 4,
    // and the coins come to 5 + 100 + 20 = 125. The price of 30 uses up the gems.
    ShopUI::SaveBoxReward({{"maid", 1}, {"", 100}, {"vq", 1}, {"tamsk", 3}, {"maid", 2}, {"", 20}}, 30,
                          [&] { ++booked; });
    Settle();
    // The queues stay empty while the booking has failed, and fill once the repeat succeeds.
    EXPECT_THAT(MainScene::_newSkin, IsEmpty());
    Confirm();

    EXPECT_EQ(booked, 1);
    EXPECT_EQ(Wallet(), (server::Wallet{125, 0}));
    EXPECT_EQ(game.server.Skin(me, "maid")->cards, 4);
    EXPECT_THAT(MainScene::_newSkin, ElementsAre("vq"));
    // maid came in two entries but is queued once. tamsk also gained cards, 9 + 3 = 12, without
    // reaching a level, so it is not queued.
    EXPECT_THAT(MainScene::_upgradeSkin, ElementsAre("maid"));
}

TEST_F(Shop, ANewDayRestocksTheOpenShopAndIsSaved) {
    Enter({});
    // Read before PassMidnight, which moves _shopTime.
    const DateTime tomorrow = UserManager::_shopTime.AddDays(1);
    // Set to taken first, so that the reset by the new day can be seen.
    UserManager::_shopFreeGem = true;
    PassMidnight();
    Settle();

    EXPECT_EQ(UserManager::_shopTime, tomorrow);
    EXPECT_FALSE(UserManager::_shopFreeGem);
    // This slot had no offer when the shop was opened, so a title here comes from the restocking.
    EXPECT_EQ(User::Read("ShopSkinCell#2/Title"), StringManager::GetString(UserManager::_shopSkin[2]->_skinID));
    EXPECT_THAT(User::Read("TimeLeft"), testing::StartsWith("23:59"));
    EXPECT_EQ(Saved("shop"), UserManager::GetKeyDic({.shop = true})["shop"]);
}

TEST_F(Shop, LosingTheServerAtMidnightDoesNotTrapThePlayer) {
    Enter({});
    // The last answer is from just too early to count as the new day, which the device's clock then reaches.
    const DateTime tooEarly = UserManager::_shopTime.AddDays(1).AddSeconds(-10);
    // The game's clock runs on from the last answer. If a slow round trip carries it to the limit,
    // the time is set and asked for again, so that the server goes offline while the game is still
    // short of it.
    do {
        game.server.Clock(tooEarly.AddSeconds(-0.5));
        ServerManager::LoadTime(nullptr);
        AwaitAnswers();
    } while (ServerManager::GetNetworkDateTime() >= tooEarly);
    game.server.Offline(true);
    const auto asked = CallsOf("GetTime");
    ASSERT_TRUE(RunUntilRealTime([&] { return CallsOf("GetTime") > asked; }));
    Settle();

    RunSeconds(4);
    // In these four seconds no further request goes out, so the shop doesn't keep asking a server
    // that is gone. The countdown rests at zero, and Back still works.
    EXPECT_EQ(CallsOf("GetTime"), asked + 1);
    EXPECT_EQ(User::Read("TimeLeft"), "00:00:00");
    EXPECT_TRUE(User::CanClick("TopBar/Back"));
    game.server.Offline(false);
    // A little over a second after the server returns, the shop must have asked again by itself
    // and started the new day.
    RunSeconds(1.1f);
    Settle();
    // Comparing as text works because the hours, minutes and seconds have a fixed width.
    EXPECT_GE(User::Read("TimeLeft"), "23:59:00");
}

}  // namespace
}  // namespace brimbo
