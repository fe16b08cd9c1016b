/*
 * Sells a pack of coins or gems for gems. Initialize shows a row of the shop table, and Buy checks
 * the purse and books the pack with its price in one backend call. The result comes back to
 * OnAnswer, which confirms it or offers another try. That other try goes through Buy again, so the
 * purse is checked anew.
 */
#include "screens/shop/shop_cell.h"

#include <fmt/core.h>

#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/resources/resource_manager.h"
#include "screens/till.h"
#include "screens/widgets/currency_ui.h"
#include "services/priced.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

bool HoldsCoins(const Shop_Data& pack) {
    return pack._coinType == COIN_TYPE::DEFAULT;
}

// The cost is in gems whatever the pack holds. A pack of 1000 coins for 50 gems books 1000 coins
// and -50 gems; a pack of 80 gems for 50 books no coins and 30 gems. Priced::Answer gets the full
// cost, not that net sum.
void BookPack(const Shop_Data& pack, const BackendStep::Answer& answer) {
    const int coins = HoldsCoins(pack) ? pack._value : 0;
    const int gems = HoldsCoins(pack) ? 0 : pack._value;
    ServerManager::AddItems(coins, gems - pack._cost, {}, {}, 0,
                            Priced::Answer({COIN_TYPE::SPECIAL, pack._cost}, answer));
}

}  // namespace

void ShopCell::Describe(Schema& schema) {
    schema.Field("icon", &ShopCell::_icon)
        .Field("origin", &ShopCell::_origin)
        .Field("value", &ShopCell::_value)
        .Field("costGem", &ShopCell::_costGem)
        .Field("originRoot", &ShopCell::_originRoot)
        .Field("gemButton", &ShopCell::_gemButton)
        .Action("Buy", &ShopCell::Buy);
}

void ShopCell::Initialize(const Shop_Data& data) {
    // Only the address is kept, so the row has to outlive the cell. Buy needs it, so Initialize
    // must come first.
    _data = &data;
    const std::string icon = fmt::format("Raw/UI/Icon/Shop/{}_{}", HoldsCoins(data) ? "coin" : "gem", data._id);
    _icon->Source(ResourceManager::LoadSprite(icon));
    _gemButton->SetActive(true);
    _costGem->Text(std::to_string(data._cost));
    _origin->SetCurrency(data._coinType, data._origin);
    _value->SetCurrency(data._coinType, data._value);
    _originRoot->SetActive(data._origin != data._value);
}

void ShopCell::Buy() {
    // Checked before anything is sent, so a purse that is too small starts no backend step.
    if (!Till::CanPay({COIN_TYPE::SPECIAL, _data->_cost})) return;
    // Buying it again after a failure is its retry.
    const BackendStep::Request book = [pack = *_data](auto answer) { BookPack(pack, answer); };
    // The row's id is part of the step's name, which tells a retry of this pack from the purchase
    // of another. The request holds a copy of the row, not the cell.
    BackendStep::RunOnce(BackendStep::Again("pack", std::to_string(_data->_id), book),
                         [self = Ref(this)](bool success) { self->OnAnswer(success); });
}

void ShopCell::OnAnswer(bool success) {
    // An unpaid answer shows neither message, and so does not offer a retry that would lack the
    // gems again.
    if (Priced::IsUnpaid()) return;
    if (success) return PopupManager::OkPopUp("shop_success");
    // Nothing is half done, so giving up need not end the game.
    PopupManager::OkCancelPopUp("network_error", [self = Ref(this)](bool retry) {
        if (retry) self->Buy();
    });
}

}  // namespace brimbo
