// The lobby's video and its share button.
#include "base/random.h"
#include "engine/os/device.h"
#include "engine/ui/graphics/label.h"
#include "foundation/files/local_files.h"
#include "foundation/popups/ok_cancel_ui.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/tables/lobby_rules.h"
#include "foundation/text/string_manager.h"
#include "foundation/xml/plix_node.h"
#include "screens/lobby/main_ui.h"
#include "screens/till.h"
#include "screens/widgets/currency_ui.h"
#include "services/outbox/outbox.h"
#include "services/requests.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

constexpr std::string_view ADS_FILE = "ads.dat";

int64_t DayOf(int64_t seconds) {
    return seconds / (TICKS_PER_DAY / TICKS_PER_SECOND);
}

}  // namespace

void MainUI::OfferAd() {
    _adViewCount = 0;
    _lastAdTime = 0;
    _adReady = true;
    LoadAdsInfo();
    SetAdReward();
    if (_adViewCount > 0 && DayOf(_lastAdTime) != DayOf(ServerManager::GetNetworkTime(false))) {
        _adViewCount = 0;
        _lastAdTime = 0;
        SaveAdsInfo();
    }
    CheckAdStatus();
}

void MainUI::LoadAdsInfo() {
    Util::ReadXmlFromFile(ADS_FILE, [](const PlixNode& ads) {
        // Both are read before either is kept.
        std::tie(_lastAdTime, _adViewCount) = std::pair(ads.GetAttributeLong("time"), ads.GetAttributeInt("count"));
    });
}

void MainUI::SaveAdsInfo() {
    PlixNode ads("ads");
    ads.SetAttributeLong("time", _lastAdTime);
    ads.SetAttributeInt("count", _adViewCount);
    Util::WriteXmlToFile(ads, ADS_FILE);
}

void MainUI::SetAdReward() {
    _adType = COIN_TYPE::DEFAULT;
    _adValue = AdMultiplier(Random::Range(0, 100));
}

void MainUI::CheckAdStatus() {
    _ad->SetActive(_adViewCount < MAX_AD_COUNT && _adReady);
    _adTitle->Key("lobby_ad_coin");
    _adReward->SetCurrency(_adType,
                           _adValue == 1 ? std::to_string(AD_REWARD) : fmt::format("{} x {}", AD_REWARD, _adValue));
}

void MainUI::ShowAds() {
    Till::WatchVideo(ANALYTICS_EVENT::ADS_LOBBY_COIN,
                     [self = Ref(this)] { self->AddAdsReward(_adType, _adValue * AD_REWARD); });
}

// By way of the outbox, so that a game that quits or is killed before the backend answers pays it at its next start.
// The video counts once the outbox has it, since it is then paid either way: counted at the answer, one paid at the
// next start would not count, and the player could watch one more that day than the limit allows.
void MainUI::AddAdsReward(COIN_TYPE type, int reward) {
    const auto count = [self = Ref(this)] {
        _lastAdTime = ServerManager::GetNetworkTime(true);
        ++_adViewCount;
        _adReady = false;
        SaveAdsInfo();
        if (self) self->CheckAdStatus();
    };
    BackendStep::Run(Outbox::Grant(type, reward, count),
                     [type, reward] { PopupManager::OkPopUp(Till::GiftText(type, reward)); });
}

void MainUI::ShareSNS() {
    PopupManager::Open<OkCancelUI>("Prefab/UI/SnsUI")->Initialize("", [self = Ref(this)](bool ok) {
        if (!ok) return;
        Device::OpenUrl(StringManager::GetString("share_url"));
        self->_sharing = true;
    });
}

void MainUI::OnApplicationPause(bool paused) {
    if (paused || !std::exchange(_sharing, false)) return;
    AddSNSReward(static_cast<int>(DataManager::GetEtcData("share_reward")._value));
}

void MainUI::AddSNSReward(int reward) {
    // A desktop game runs on behind the browser, so a match may have begun by the time that this is paid. The coins
    // and the mark that they were paid are one save, so quitting between the two cannot pay them twice.
    BackendStep::Run(Requests::Gift({COIN_TYPE::DEFAULT, reward}, UserManager::_shareSNS, {.etc = true}), [reward] {
        if (_instance) _instance->_snsButton->SetActive(false);
        PopupManager::OkPopUp(Till::GiftText(COIN_TYPE::DEFAULT, reward));
    });
}

}  // namespace brimbo
