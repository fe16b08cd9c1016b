/*
 * Shows one slot of the day's skin offers and sells it, first at the plain amount and then once
 * more at a larger one. The state of a slot lies in UserManager, in an entry and two flags, and
 * Initialize copies what the cell needs from there. Buy turns the offer into a ProfileChange
 * through Purchase, whose parts check the offer, work out the marks to save and send the booking.
 * Once it is saved, Bought sets the same marks in the user data and shows the cards, and the cell
 * then draws itself again.
 */
#include "screens/shop/shop_skin_cell.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "screens/shop/offer_price.h"
#include "screens/shop/random_box_ui.h"
#include "screens/shop/reward_booking.h"
#include "screens/till.h"
#include "screens/widgets/card_bar.h"
#include "screens/widgets/skin_icon.h"
#include "services/platform/platform_manager.h"
#include "services/profile_save.h"
#include "services/requests.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

int PurchasesToday() {
    int purchases = 0;
    for (int slot = 0; slot < UserManager::SHOP_SKIN_COUNT; ++slot) {
        // An empty slot counts as finished without anyone having bought it.
        if (!UserManager::_shopSkin[slot]) continue;
        // The flags add up to the times a slot was bought: one purchase sets only the second-offer
        // flag and gives 1, two set both and give 2.
        purchases += UserManager::_shopSkinSecond[slot] + UserManager::_shopSkinFinished[slot];
    }
    return purchases;
}

// Counts on the marks of this purchase being set already, so a count of 1 means that it was the
// first of the day.
void ReportPurchase(const std::string& skinID) {
    PlatformOrvoAnalytics& analytics = PlatformManager::Analytics();
    const int purchases = PurchasesToday();
    // Each shown offer can be bought twice, so 3 offers make 6 purchases.
    if (purchases == 2 * ShopSkinCell::SHOWN_OFFERS) analytics.PushEvent(ANALYTICS_EVENT::SHOP_SKIN_ALL);
    if (purchases == 1) analytics.PushEvent(ANALYTICS_EVENT::SHOP_SKIN_ONE);
    analytics.PushEvent(ANALYTICS_EVENT::SKIN_BUY, skinID);
}

}  // namespace

void ShopSkinCell::Describe(Schema& schema) {
    schema.Field("icon", &ShopSkinCell::_icon)
        .Field("name", &ShopSkinCell::_name)
        .Field("count", &ShopSkinCell::_count)
        .Field("cost", &ShopSkinCell::_cost)
        .Field("beforeCost", &ShopSkinCell::_beforeCost)
        .Field("cardBar", &ShopSkinCell::_cardBar)
        .Field("buyButton", &ShopSkinCell::_buyButton)
        .Field("finishIcon", &ShopSkinCell::_finishIcon)
        .Field("offer", &ShopSkinCell::_offer)
        .Field("noOffer", &ShopSkinCell::_noOffer)
        .Action("Buy", &ShopSkinCell::Buy);
}

void ShopSkinCell::Initialize(int index) {
    _index = index;
    _data = UserManager::_shopSkin.at(index);
    // A slot without an offer counts as finished, so Buy returns before it touches the missing
    // entry.
    _finished = !_data || UserManager::_shopSkinFinished[index];
    _offer->SetActive(_data != nullptr);
    _noOffer->SetActive(!_data);
    if (_data) ShowOffer();
}

void ShopSkinCell::ShowOffer() {
    const OfferPrice offer = Price();
    _icon->Show(_data->_skinID);
    _name->Key(_data->_skinID);
    _count->Text(fmt::format("X {}", offer.cards));
    _beforeCost->Text(std::to_string(offer.listPrice));
    _cost->Text(std::to_string(offer.price));
    _cardBar->Show(UserManager::GetUserSkinData(_data->_skinID));
    _buyButton->SetActive(!_finished);
    _finishIcon->SetActive(_finished);
}

// Read from the user data on each call, so the flag of the first purchase changes the amount at
// once. With 10 cards, a card cost of 3.7 and a discount of 0.8, the first offer is 10 cards at 30
// coins before and 24 after the discount. The second is 50 cards at 150 and 120.
OfferPrice ShopSkinCell::Price() const {
    return PriceOffer(_data->_count, UserManager::_shopSkinSecond[_index], DataManager::GetEtcData("card_cost")._value,
                      DataManager::GetEtcData("card_discount")._value);
}

void ShopSkinCell::OnUpdate() {
    // A new entry in the slot is noticed by its address, and as the cell still holds the old one,
    // that address cannot be reused meanwhile. During loading the check fails and is made again on
    // the next frame. A change of the flags alone is not seen here, which is why Buy calls
    // Initialize itself.
    if (_data != UserManager::_shopSkin[_index] && !PopupManager::IsLoading()) Initialize(_index);
}

// The shop's entries and the new marks as they are once the offer at `index` is bought.
std::map<std::string, std::string> ShopSkinCell::MarkedAsBought(int index, const std::string& skin) {
    // GetKeyDic writes out the user data as it stands, so the purchase is entered for a moment,
    // written out and taken back. The user data must not show it before the backend has saved it.
    const bool second = UserManager::_shopSkinSecond[index];
    const bool finished = UserManager::_shopSkinFinished[index];
    const bool owned = UserManager::GetUserSkinData(skin) != nullptr;
    const bool marked = UserManager::_skinNew[skin];
    // The old value of the second-offer flag becomes the finished flag: false and false turn into
    // true and false after the first purchase, and into true and true after the next.
    UserManager::_shopSkinFinished[index] = std::exchange(UserManager::_shopSkinSecond[index], true);
    // A skin that the player does not own yet will be new, and one that is still marked stays so.
    UserManager::_skinNew[skin] = marked || !owned;
    std::map<std::string, std::string> marks = UserManager::GetKeyDic({.shop = true, .newIcon = true});
    UserManager::_shopSkinSecond[index] = second;
    UserManager::_shopSkinFinished[index] = finished;
    UserManager::_skinNew[skin] = marked;
    return marks;
}

// Buying it again after a failure is its retry. The offer is marked as bought in the same call, so that quitting
// after it cannot sell it again at this price; and when another game on the account saved first, the marks are made
// again on what it saved, unless it bought this offer.
void ShopSkinCell::Buy() {
    if (_finished) return;
    // Amount and price are fixed here and travel with the request, so what is booked is what was
    // checked against the purse.
    const OfferPrice offer = Price();
    const RewardData cards{_data->_skinID, offer.cards};
    const CostData price{COIN_TYPE::DEFAULT, offer.price};
    if (!Till::CanPay(price)) return;
    // Slot, skin and price name the purchase. The second offer normally has another price, which
    // keeps it from passing as a retry of the first.
    const std::string what = fmt::format("{} {} {}", _index, cards._skinID, offer.price);
    const BackendStep::Request book = SaveChange(Purchase(cards, price));
    BackendStep::RunOnce(BackendStep::Again("skin offer", what, book), [self = Ref(this)](bool success) {
        if (!success) return PopupManager::OkPopUp(BackendStep::IsStale() ? "saved_elsewhere_busy" : "playfab_error");
        // The cell may be gone when the answer comes. Bought is static and does its part without
        // it, so only the drawing is left out.
        if (self) self->Initialize(self->_index);
    });
}

// The parts capture copies of the slot, the offer and the price rather than the cell, so the
// change can be carried out after the cell is gone.
ProfileChange ShopSkinCell::Purchase(const RewardData& cards, CostData price) const {
    const int index = _index;
    const bool second = UserManager::_shopSkinSecond[index];
    // Compares skin and amount, not addresses, since user data that was loaded again holds new
    // entries for the same offer. The second-offer flag has to match as well: if the first
    // purchase was made elsewhere meanwhile, the cards and price captured here no longer fit the
    // slot.
    const auto onOffer = [index, offered = *_data, second] {
        const auto& now = UserManager::_shopSkin[index];
        return now && now->_skinID == offered._skinID && now->_count == offered._count &&
               UserManager::_shopSkinSecond[index] == second && !UserManager::_shopSkinFinished[index];
    };
    const auto send = [cards, price](const TextMap& marks, int64_t basedOn, const ServerSaveCallback& booked) {
        // Marks and version arrive as arguments, so a repeated attempt sends the ones made for it
        // while cards and price stay the same.
        BookRewards({cards}, price, marks, basedOn, booked);
    };
    return {.groups = {.shop = true, .newIcon = true},
            .apply = onOffer,
            .gone = "offer_bought_elsewhere",
            .entries = [index, skin = cards._skinID] { return MarkedAsBought(index, skin); },
            .saved = [index, cards] { Bought(index, cards); },
            .send = send};
}

void ShopSkinCell::Bought(int index, const RewardData& cards) {
    // The same step as in MarkedAsBought, this time to stay. It comes before ReportPurchase, which
    // counts these flags.
    UserManager::_shopSkinFinished[index] = std::exchange(UserManager::_shopSkinSecond[index], true);
    // Saved with the purchase.
    UserManager::_skinNewChanged = false;
    // The cards are already booked, so the popup has no video to offer and nobody waits for it to
    // close.
    RandomBoxUI::Show("shop_skin_success", {cards}, false, {});
    ReportPurchase(cards._skinID);
}

}  // namespace brimbo
