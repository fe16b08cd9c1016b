// The coins that practice goals earn. They wait in the profile's `_readyCoin` and go to the backend in batches.
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/lobby_rules.h"
#include "online/backend/operation.h"
#include "screens/lobby/info_ui.h"
#include "screens/lobby/main_scene.h"
#include "services/answer.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

constexpr int GOALS_TO_A_BATCH = 10;

// Seconds.
constexpr float HOVER_TIME = 2;
constexpr float HOVER_FADE = 0.5f;
constexpr float SPARKLE_TIME = 2;

constexpr float FLIGHT_SPEED = 20;
constexpr float ARRIVED = 0.01f;

}  // namespace

Task MainScene::AddLobbyCoinAnimation(Vec3 start) {
    // Stays set while the coin hovers and flies; EarnGoalReward then clears it or keeps it set for
    // a banking.
    _waitLobbyProcess = true;
    // The previous coin's effects were all scheduled for release by the time it landed, so their
    // references can simply be dropped.
    _effectList.clear();
    SoundManager::PlayEffect("Sound/goal_coin");
    const Ref hovering = ShowCoinEffect("Prefab/Effect/LobbyCoinEffect", start);
    co_await Wait::Seconds(HOVER_TIME);

    ResourceManager::ReleaseAtTime(hovering, HOVER_FADE);
    const Ref flying = ShowCoinEffect("Prefab/Effect/LobbyCoinEffect_throw", start);
    const Vec3 end = _infoUI->GetMoneyEffectEndPos();
    // A flight of 30 units takes 1.5 seconds. The loop also ends when something else has switched
    // the coin off. The target is read once, before the flight.
    while (flying->ActiveSelf() && Distance(flying->Position(), end) >= ARRIVED) {
        flying->Position(MoveTowards(flying->Position(), end, FLIGHT_SPEED * Time::Delta()));
        co_await Wait::NextFrame();
    }

    ResourceManager::ReleaseParticleAtTime(flying, SPARKLE_TIME);
    ResourceManager::ReleaseAtTime(ShowCoinEffect("Prefab/Effect/FX_ui_coin", end), SPARKLE_TIME);
    SoundManager::PlayEffect("Sound/get_coin");
    // The coins are credited only on landing, so a task stopped earlier earns nothing.
    EarnGoalReward();
}

SceneObject* MainScene::ShowCoinEffect(std::string_view path, Vec3 position) {
    return _effectList.emplace_back(ResourceManager::Load(path, nullptr, position));
}

void MainScene::EarnGoalReward() {
    const int reward = PracticeGoalReward(UserManager::GetStaffLevel(STAFF_ATTRIBUTE::LOBBY_BONUS));
    UserManager::_readyCoin += reward;
    // The limit follows the current reward: at 5 coins a goal, a batch is due at 50.
    _waitLobbyProcess = UserManager::_readyCoin >= GOALS_TO_A_BATCH * reward;
    if (!_waitLobbyProcess) return;
    // Coins that cannot be banked now stay pending, and go with the next goal's.
    AddLobbyCoin([self = Ref(this)](bool) {
        // The answer may come after the lobby is gone.
        if (self) self->_waitLobbyProcess = false;
    });
}

void MainScene::StopCoinAnimation() {
    for (SceneObject* effect : std::exchange(_effectList, {})) {
        if (effect && effect->ActiveSelf()) ResourceManager::Release(effect);
    }
    _effectProcess.Stop();
    _waitLobbyProcess = false;
}

void MainScene::AddLobbyCoin(PopupCallback callback) {
    // The request in flight still counts as pending: a second one would pay the same coins again.
    if (_syncLobbyCoin) return Answer(callback, false);
    _syncLobbyCoin = true;
    // A failed banking is repeated with its old id and amount. If 50 coins failed and 5 more were
    // earned since, the retry sends 50 again and its success leaves 5 pending.
    if (!_unbanked) _unbanked.emplace(Operation::Make(), UserManager::_readyCoin);
    const auto [operation, add] = *_unbanked;
    const Operation::Scope scope(operation);
    ServerManager::AddCurrency(COIN_TYPE::DEFAULT, add, [add, callback = std::move(callback)](bool success) {
        // Cleared before the callback runs, so that the callback can start another banking.
        _syncLobbyCoin = false;
        if (success) {
            // Subtracted and not set to zero, because goals may have added coins while the request
            // was in flight.
            UserManager::_readyCoin -= add;
            _unbanked.reset();
            Log::Debug("server coin add success");
        }
        Answer(callback, success);
    });
}

void MainScene::CheckLobbyCoin(PopupCallback callback) {
    PopupManager::EnableLoadingUI();
    if (_syncLobbyCoin) {
        _instance->StartTask(WaitSyncLobbyCoin(std::move(callback)));
    } else if (UserManager::_readyCoin > 0) {
        AddLobbyCoin(std::move(callback));
    } else {
        Answer(callback, true);
    }
}

Task MainScene::WaitSyncLobbyCoin(PopupCallback callback) {
    while (_syncLobbyCoin) co_await Wait::NextFrame();
    // Looks at everything afresh, since the awaited request may have failed, or coins may have
    // been earned meanwhile. In either case this sends the next request.
    CheckLobbyCoin(std::move(callback));
}

void MainScene::AfterBanking(UICallback proceed) {
    BackendStep::RunOnce(CheckLobbyCoin, [proceed = std::move(proceed)](bool banked) {
        if (!banked) return PopupManager::OkPopUp("network_error");
        proceed();
        // A screen lets clicks through to the top bar, so a second one in this frame would still reach the HUD.
        _instance->UpdateHud();
    });
}

void MainScene::LeaveForScreen(UICallback open) {
    AfterBanking([open = std::move(open)] {
        // The practice stops only after the banking succeeded, so a network error leaves it
        // running. If it had already stopped, figures and ball stay as they are.
        StopAndResetLobbyProcess(true, false);
        open();
    });
}

}  // namespace brimbo
