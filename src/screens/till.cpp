/*
 * Compares balances with prices, words gifts and runs rewarded videos. CanPay takes nothing from
 * the balance, so a caller still has to make the charge after it returns true.
 */
#include "screens/till.h"

#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/text/string_manager.h"
#include "services/platform/platform_manager.h"
#include "services/priced.h"

namespace brimbo::Till {

bool CanPay(CostData price) {
    // An exact balance is enough: 100 coins pay a price of 100.
    if (UserManager::GetCoin(price._type) >= price._value) return true;
    PopupManager::OkPopUp(Priced::ShortText(price._type));
    return false;
}

std::string GiftText(COIN_TYPE type, int amount) {
    return StringManager::GetString(type == COIN_TYPE::SPECIAL ? "get_gem" : "get_coin", amount);
}

void WatchVideo(ANALYTICS_EVENT event, UICallback onWatched) {
    BackendStep::RunOnce(PlatformManager::ShowRewardAds, [event, onWatched = std::move(onWatched)](bool watched) {
        if (!watched) return PopupManager::OkPopUp("ads_not_ready");
        // The event is pushed before the caller's reward code runs.
        PlatformManager::Analytics().PushEvent(event);
        onWatched();
    });
}

}  // namespace brimbo::Till
