#include "screens/till.h"

#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/text/string_manager.h"
#include "services/platform/platform_manager.h"

namespace brimbo::Till {

namespace {

bool answeringUnpaid = false;

void TellShort(COIN_TYPE type) {
    PopupManager::OkPopUp(type == COIN_TYPE::SPECIAL ? "no_gem" : "no_coin");
}

}  // namespace

bool CanPay(CostData price) {
    if (UserManager::GetCoin(price._type) >= price._value) return true;
    TellShort(price._type);
    return false;
}

ServerSaveCallback AnswerPriced(CostData price, BackendStep::Answer answer) {
    return [type = price._type, answer = std::move(answer)](SAVE_RESULT result) {
        if (result != SAVE_RESULT::SHORT) return answer(result == SAVE_RESULT::SAVED);
        ServerManager::GetInventory([type, answer](bool) {
            TellShort(type);
            const bool outer = std::exchange(answeringUnpaid, true);
            answer(true);
            answeringUnpaid = outer;
        });
    };
}

bool IsUnpaid() {
    return answeringUnpaid;
}

std::string GiftText(COIN_TYPE type, int amount) {
    return StringManager::GetString(type == COIN_TYPE::SPECIAL ? "get_gem" : "get_coin", amount);
}

void WatchVideo(ANALYTICS_EVENT event, UICallback onWatched) {
    BackendStep::RunOnce(PlatformManager::ShowRewardAds, [event, onWatched = std::move(onWatched)](bool watched) {
        if (!watched) return PopupManager::OkPopUp("ads_not_ready");
        PlatformManager::Analytics().PushEvent(event);
        onWatched();
    });
}

}  // namespace brimbo::Till
