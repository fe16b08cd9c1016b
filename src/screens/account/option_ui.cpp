/*
 * Shows the sound, vibration and push settings as pairs of on and off looks, and carries out the
 * window's buttons. The settings themselves live in OptionManager; this window keeps no copy. A
 * switch handler therefore flips the stored value first and then calls ChangeUI, which reads the
 * values back and redraws the three pairs. The remaining buttons lead elsewhere: to another popup,
 * the leaderboard, a web page or out of the match.
 */
#include "screens/account/option_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/option_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/string_manager.h"
#include "match/flow/play_scene.h"
#include "screens/lobby_link.h"
#include "screens/widgets/outside_sign_in.h"
#include "services/platform/platform_manager.h"
#include "services/server_manager.h"

namespace brimbo {
namespace {

// Needs both looks of a pair. A template that leaves out a switch has null here, and the call then
// does nothing; with just one of the two present, that one keeps its state too.
void ShowSwitch(SceneObject* onLook, SceneObject* offLook, bool on) {
    if (!onLook || !offLook) return;
    onLook->SetActive(on);
    offLook->SetActive(!on);
}

}  // namespace

void OptionUI::Describe(Schema& schema) {
    PopupCommonUI::Describe(schema);
    schema.Field("soundOn", &OptionUI::_soundOn)
        .Field("soundOff", &OptionUI::_soundOff)
        .Field("vibrationOn", &OptionUI::_vibrationOn)
        .Field("vibrationOff", &OptionUI::_vibrationOff)
        .Field("pushOn", &OptionUI::_pushOn)
        .Field("pushOff", &OptionUI::_pushOff)
        .Field("rankIos", &OptionUI::_rankIos)
        .Field("rankAndroid", &OptionUI::_rankAndroid)
        .Field("userCode", &OptionUI::_userCode);
    schema.Action("OnClickedSound", &OptionUI::OnClickedSound)
        .Action("OnClickedPush", &OptionUI::OnClickedPush)
        .Action("OnClickedVibration", &OptionUI::OnClickedVibration)
        .Action("OnClickedGameOver", &OptionUI::OnClickedGameOver)
        .Action("LinkAccount", &OptionUI::LinkAccount)
        .Action("Coupon", &OptionUI::Coupon)
        .Action("Rank", &OptionUI::Rank)
        .Action("Help", &OptionUI::Help)
        .Action("Facebook", &OptionUI::Facebook);
}

void OptionUI::OnStart() {
    if (_userCode) _userCode->PlainText(StringManager::GetString("user_code") + ServerManager::UserID());
    ShowSwitch(_rankAndroid, _rankIos, true);
}

void OptionUI::ChangeUI() {
    ShowSwitch(_soundOn, _soundOff, OptionManager::GetEnableBGM());
    ShowSwitch(_vibrationOn, _vibrationOff, OptionManager::GetEnableVibration());
    ShowSwitch(_pushOn, _pushOff, OptionManager::GetEnablePush());
}

// The switch on screen follows the music alone. As each setting is inverted separately, music on
// with effects off becomes music off with effects on, and the switch then shows off.
void OptionUI::OnClickedSound() {
    SoundManager::ButtonClickSound();
    OptionManager::EnableBGM(!OptionManager::GetEnableBGM());
    OptionManager::EnableEffect(!OptionManager::GetEnableEffect());
    ChangeUI();
}

void OptionUI::OnClickedVibration() {
    SoundManager::ButtonClickSound();
    OptionManager::EnableVibration(!OptionManager::GetEnableVibration());
    ChangeUI();
}

void OptionUI::OnClickedPush() {
    SoundManager::ButtonClickSound();
    OptionManager::EnablePush(!OptionManager::GetEnablePush());
    ChangeUI();
}

void OptionUI::OnClickedGameOver() {
    SoundManager::ButtonClickSound();
    PopupManager::OkCancelPopUp("exit_play", [self = Ref(this)](bool leave) {
        // Cancelling leaves this window open. On a yes it closes before the match is left.
        if (!leave) return;
        self->Close();
        PlayScene::ExitPopUpCallback(true);
    });
}

void OptionUI::LinkAccount() {
    SoundManager::ButtonClickSound();
    PopupManager::Open("Prefab/UI/AccountUI");
    Close();
}

void OptionUI::Coupon() {
    PopupManager::Open("Prefab/UI/CouponUI");
}

void OptionUI::Rank() {
    // CUSTOM is the guest's login. Any other type goes straight to the leaderboard; a guest's
    // request is handed on as the step to run with the linking.
    if (ServerManager::LoginType() != LOGIN_TYPE::CUSTOM) return PlatformManager::ShowLeaderboard();
    OutsideSignIn::LinkGameService(PlatformManager::ShowLeaderboard);
}

void OptionUI::Help() {
    LobbyLink::OpenHelp();
}

void OptionUI::Facebook() {
    Device::OpenUrl(Device::Link("social"));
}

// Overridden for the click, so the handlers above that end in Close sound it as well.
void OptionUI::Close() {
    SoundManager::ButtonClickSound();
    PopupCommonUI::Close();
}

}  // namespace brimbo
