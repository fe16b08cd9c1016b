#include "screens/shop/shop_free_cell.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/text/string_manager.h"
#include "services/platform/platform_manager.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

int FreeGems() {
    return DataManager::GetEtcData("shop_free_gem").GetIntValue();
}

void SaveAsTaken() {
    UserManager::_shopFreeGem = true;
    BackendStep::Run([](auto answer) { ServerManager::SaveData(UserManager::GetKeyDic({.shop = true}), answer); },
                     [] { PopupManager::OkPopUp(StringManager::GetString("get_gem", FreeGems())); });
}

void Grant() {
    BackendStep::Run([](auto answer) { ServerManager::AddCurrency(COIN_TYPE::SPECIAL, FreeGems(), answer); },
                     SaveAsTaken);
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
    _value->Text(std::to_string(FreeGems()));
}

void ShopFreeCell::OnUpdate() {
    const bool taken = UserManager::_shopFreeGem;
    _enable->SetActive(!taken);
    _disable->SetActive(taken);
    if (taken) _countdown.ShowOn(*_time);
}

void ShopFreeCell::ViewAds() {
    BackendStep::RunOnce(PlatformManager::ShowRewardAds, [](bool watched) {
        if (!watched) return PopupManager::OkPopUp("ads_not_ready");
        PlatformManager::Analytics().PushEvent(ANALYTICS_EVENT::ADS_SHOP_GEM);
        Grant();
    });
}

}  // namespace brimbo
