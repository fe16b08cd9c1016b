/*
 * Offers a daily gift of gems for watching a video. ViewAds starts the video and passes Grant
 * along, which saves the gift and then tells the player. The cell is not told of the result:
 * OnUpdate reads the flag in the user data and shows the matching face.
 */
#include "screens/shop/shop_free_cell.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/util/util.h"
#include "screens/shop_day.h"
#include "screens/till.h"
#include "services/requests.h"

namespace brimbo {
namespace {

// The label, the gift and the message all take the amount from here, so they agree as long as the
// table does not change.
int FreeGems() {
    return DataManager::GetEtcData("shop_free_gem").GetIntValue();
}

// The gems and the mark that they were taken today are one save, so quitting between the two cannot pay them twice.
void Grant() {
    BackendStep::Run(Requests::Gift({COIN_TYPE::SPECIAL, FreeGems()}, UserManager::_shopFreeGem, {.shop = true}),
                     [] { PopupManager::OkPopUp(Till::GiftText(COIN_TYPE::SPECIAL, FreeGems())); });
}

}  // namespace

void ShopFreeCell::Describe(Schema& schema) {
    schema.Field("enable", &ShopFreeCell::_enable)
        .Field("disable", &ShopFreeCell::_disable)
        .Field("value", &ShopFreeCell::_value)
        .Field("time", &ShopFreeCell::_time)
        .Action("ViewAds", &ShopFreeCell::ViewAds);
}

void ShopFreeCell::OnStart() {
    // Written once, at the start, as the amount is a table value and not part of the player's day.
    _value->Text(std::to_string(FreeGems()));
}

void ShopFreeCell::OnUpdate() {
    // Asked on each frame, so the cell turns over after a grant and turns back when the flag is
    // cleared, without a call from outside.
    const bool taken = UserManager::_shopFreeGem;
    _enable->SetActive(!taken);
    _disable->SetActive(taken);
    // The label lies idle while the gift is still to be had.
    if (taken) _time->Text(Util::TimeToStringHMS(ShopDay::SecondsLeft()));
}

void ShopFreeCell::ViewAds() {
    Till::WatchVideo(ANALYTICS_EVENT::ADS_SHOP_GEM, Grant);
}

}  // namespace brimbo
