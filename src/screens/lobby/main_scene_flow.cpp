// The entry chain. Every wait in it is under the overlay or a popup, so the scene outlives its callbacks.
#include <fmt/format.h>

#include "engine/os/device.h"
#include "engine/render/camera.h"
#include "foundation/popups/limit_refusal.h"
#include "foundation/popups/ok_cancel_ui.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/tables/lobby_rules.h"
#include "foundation/text/string_manager.h"
#include "foundation/util/util.h"
#include "screens/lobby/main_scene.h"
#include "screens/lobby/main_ui.h"
#include "screens/shop_day.h"
#include "screens/till.h"
#include "screens/windows.h"
#include "services/requests.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

/// The welcome gift for players in Japan.
constexpr int RESERVE_GEMS = 40;

std::string TakeFirst(std::vector<std::string>& queue) {
    std::string first = std::move(queue.front());
    queue.erase(queue.begin());
    return first;
}

}  // namespace

auto MainScene::GoOnTo(MAIN_FLOW next) {
    return [self = Ref(this), next](auto...) {
        if (self) self->SetFlow(next);
    };
}

void MainScene::SetFlow(MAIN_FLOW flow) {
    _currentFlow = flow;
    switch (flow) {
        case MAIN_FLOW::START: return;
        case MAIN_FLOW::TIME: return Attempt(ServerManager::LoadTime, GoOnTo(MAIN_FLOW::REVIEW), {});
        case MAIN_FLOW::REVIEW: return AskForReview();
        case MAIN_FLOW::POST: return FetchMail();
        case MAIN_FLOW::REFUND: return ReportLostMatch();
        case MAIN_FLOW::EVENT: return StartEvents();
        case MAIN_FLOW::FIRST_COIN: return GrantFirstCoins();
        case MAIN_FLOW::RESERVE: return GrantReserveReward();
        case MAIN_FLOW::SAVE: return SaveProfile();
        case MAIN_FLOW::SKIN: return PresentNextSkin();
        case MAIN_FLOW::END: return FinishChain();
    }
}

void MainScene::PopupNetworkError() {
    BackendStep::OfferRetry(GoOnTo(_currentFlow));
}

// A refusal by one of the server's limits is told as such, and the chain goes on without the step, which a later
// start does again: offering to retry it at once would only meet the limit again, and blame the network.
void MainScene::Attempt(const BackendStep::Request& request, UICallback onSuccess, UICallback onRefused) {
    BackendStep::RunOnce(
        request, [self = Ref(this), onSuccess = std::move(onSuccess), onRefused = std::move(onRefused)](bool success) {
            if (success) return onSuccess();
            if (!onRefused || !LimitRefusal::Tell(onRefused)) self->PopupNetworkError();
        });
}

/// `granted` is one of the profile's flags, and is saved along with the gift: so it is paid once, even by a game that
/// quits or is killed just after.
void MainScene::Grant(COIN_TYPE type, int amount, bool& granted, MAIN_FLOW next) {
    // The retry runs this flow step again, which must send the same grant.
    const std::string kind = fmt::format("lobby gift {}", static_cast<int>(next));
    const std::string what = fmt::format("{} {}", static_cast<int>(type), amount);
    const ProfileGroups groups{.shop = _changedShop, .etc = true};
    Attempt(BackendStep::Again(kind, what, Requests::Gift({type, amount}, granted, groups)), GoOnTo(next),
            GoOnTo(next));
}

void MainScene::AskForReview() {
    const bool hasPage = !Device::Link("review").empty();
    if (!_reviewPopup || UserManager::_review || !hasPage) return SetFlow(MAIN_FLOW::POST);
    _reviewPopup = false;
    PopupManager::Open<OkCancelUI>("Prefab/UI/ReviewUI")->Initialize("", [goOn = GoOnTo(MAIN_FLOW::POST)](bool ok) {
        if (ok) Util::ReviewPopup();
        UserManager::_review = true;
        goOn();
    });
}

// The lobby can do without its mail, so a failure here is not worth a popup.
void MainScene::FetchMail() {
    BackendStep::RunOnce(Windows::FetchMail, [self = Ref(this)](bool) {
        MainUI::RecheckNewIcon();
        self->_changedShop = false;
        self->SetFlow(MAIN_FLOW::REFUND);
    });
}

void MainScene::ReportLostMatch() {
    if (UserManager::Close()) return SetFlow(MAIN_FLOW::EVENT);
    PopupManager::Open<OkCancelUI>("Prefab/UI/DisconnectUI")
        ->Initialize(StringManager::GetString("disconnect_msg"), GoOnTo(MAIN_FLOW::EVENT));
}

void MainScene::StartEvents() {
    // A retry of this step finds the day turned already, and must not forget to save it.
    _changedShop |= ShopDay::Turn(ServerManager::GetNetworkDateTime());
    GrantHotTime();
}

void MainScene::GrantHotTime() {
    const DateTime now = HotTimeClock(ServerManager::GetNetworkDateTime());
    Log::Debug("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second());
    const std::optional<HotTime> window = HotTimeAt(now.Hour());
    _hotTimeCoin = window && !UserManager::_hotTimeReward[window->index] ? window->coins : 0;
    if (_hotTimeCoin <= 0) return SetFlow(MAIN_FLOW::FIRST_COIN);
    Grant(COIN_TYPE::DEFAULT, _hotTimeCoin, UserManager::_hotTimeReward[window->index], MAIN_FLOW::FIRST_COIN);
}

void MainScene::GrantFirstCoins() {
    if (UserManager::_initCoin) return SetFlow(MAIN_FLOW::RESERVE);
    const int coins = DataManager::GetEtcData("default_coin").GetIntValue();
    Grant(COIN_TYPE::DEFAULT, coins, UserManager::_initCoin, MAIN_FLOW::RESERVE);
}

void MainScene::GrantReserveReward() {
    _reservePopup = !UserManager::_reserveReward && StringManager::GetLanguage() == SystemLanguage::JAPANESE;
    if (!_reservePopup) return SetFlow(MAIN_FLOW::SAVE);
    Grant(COIN_TYPE::SPECIAL, RESERVE_GEMS, UserManager::_reserveReward, MAIN_FLOW::SAVE);
}

void MainScene::SaveProfile() {
    const ProfileGroups groups{.shop = _changedShop, .newIcon = UserManager::_skinNewChanged, .etc = true};
    const auto saved = [gift = _hotTimeCoin, goOn = GoOnTo(MAIN_FLOW::SKIN)] {
        UserManager::_skinNewChanged = false;
        if (gift <= 0) return goOn();
        PopupManager::OkPopUp(StringManager::GetString("hot_time") + '\n' + Till::GiftText(COIN_TYPE::DEFAULT, gift),
                              goOn);
    };
    Attempt(Requests::Save(groups), saved, GoOnTo(MAIN_FLOW::SKIN));
}

void MainScene::PresentNextSkin() {
    if (!_newSkin.empty()) return Present(TakeFirst(_newSkin), true);
    while (!_upgradeSkin.empty()) {
        const std::string id = TakeFirst(_upgradeSkin);
        // The cards may have been spent since they were won.
        const UserSkinData* skin = UserManager::GetUserSkinData(id);
        if (skin && skin->GetLevelRate() >= 1) return Present(id, false);
    }
    _mainCamera->Enabled(true);
    Windows::EndPresentations();
    // Bringing the HUD back stops the practice. Done after END, it would have END and its popups run twice.
    UpdateHud();
    SetFlow(MAIN_FLOW::END);
}

void MainScene::Present(const std::string& skin, bool isNew) {
    _mainCamera->Enabled(false);
    _getSkinUI->SetActive(true);
    Windows::PresentSkin(*_getSkinUI, skin, isNew, static_cast<int>(_newSkin.size() + _upgradeSkin.size()),
                         GoOnTo(MAIN_FLOW::SKIN));
}

void MainScene::FinishChain() {
    Log::Debug("check end");
    if (UserManager::GetNickName().empty()) {
        Windows::OpenNickname(true, [self = Ref(this)](auto...) {
            if (self) self->ShowReservePopup();
        });
    } else if (std::exchange(UserManager::_leagueUp, false)) {
        Windows::OpenLeagueResult(true);
    } else if (std::exchange(UserManager::_leagueDown, false)) {
        Windows::OpenLeagueResult(false);
    } else {
        ShowReservePopup();
    }
    _lobbyProcess.Stop();
    _lobbyProcess = StartTask(LobbyProcess());
}

void MainScene::ShowReservePopup() {
    if (std::exchange(_reservePopup, false)) PopupManager::OkPopUp("reserve_reward");
}

}  // namespace brimbo
