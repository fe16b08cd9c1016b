/*
 * Runs the lobby's bar, which swaps the league badge and options button for home and back buttons
 * while a window is open. OnUpdate asks Windows for that state every frame, so windows need not
 * report their opening or closing. The buttons pass their work on to PopupManager, Windows or
 * MainScene.
 */
#include "screens/lobby/info_ui.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/rect_transform.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/string_manager.h"
#include "screens/lobby/main_scene.h"
#include "screens/windows.h"

namespace brimbo {

void InfoUI::Describe(Schema& schema) {
    schema.Field("league", &InfoUI::_league)
        .Field("homeButton", &InfoUI::_homeButton)
        .Field("backButton", &InfoUI::_backButton)
        .Field("optionButton", &InfoUI::_optionButton)
        .Field("nickname", &InfoUI::_nickname)
        .Field("leaguePoint", &InfoUI::_leaguePoint)
        .Field("moneyEffectEnd", &InfoUI::_moneyEffectEnd);
    schema.Action("Back", &InfoUI::Back)
        .Action("Home", &InfoUI::Home)
        .Action("Option", &InfoUI::Option)
        .Action("Rank", &InfoUI::Rank)
        .Action("NicknameChange", &InfoUI::NicknameChange)
        .Action("Shop", &InfoUI::Shop);
}

void InfoUI::OnStart() {
    RefreshNickname();
    // Written at the start only, unlike the nickname, which RefreshNickname can renew later.
    _leaguePoint->Text(fmt::format("{}{}", StringManager::GetString("rank_point"), UserManager::_leaguePoint));
    SetEnablePopupMode(false);
}

void InfoUI::OnUpdate() {
    SetEnablePopupMode(Windows::IsAnyOpen());
}

void InfoUI::RefreshNickname() {
    // Static, so other screens can call it without holding the bar; with no instance it does
    // nothing.
    if (_instance) _instance->_nickname->PlainText(UserManager::GetNickName());
}

void InfoUI::SetEnablePopupMode(bool enable) {
    // Called every frame with mostly the same value, so it stores the new mode and stops unless
    // that differs from the old one.
    if (std::exchange(_popupMode, enable) == enable) return;
    _league->SetActive(!enable);
    _optionButton->SetActive(!enable);
    _homeButton->SetActive(enable);
    _backButton->SetActive(enable);
}

Vec3 InfoUI::GetMoneyEffectEndPos() const {
    constexpr float DEPTH = 20;
    // Casts a ray from the camera through the middle of the target on the screen and takes the
    // point at 20 along it, which turns a place in the UI into one in the scene.
    return MainScene::_mainCamera->ScreenToRay(_moneyEffectEnd->ScreenBounds().Centre()).At(DEPTH);
}

void InfoUI::Back() {
    PopupManager::Back();
}

void InfoUI::Home() {
    PopupManager::ResetAll();
}

void InfoUI::Option() {
    SoundManager::ButtonClickSound();
    PopupManager::Open("Prefab/UI/OptionUI");
}

void InfoUI::Rank() {
    PopupManager::Open("Prefab/UI/LeagueInfoUI");
}

void InfoUI::NicknameChange() {
    Windows::OpenNickname(false, nullptr);
}

void InfoUI::Shop(int tab) {
    // The tab is captured by value because the opening is handed over as a callback, for
    // LeaveForScreen to run.
    MainScene::LeaveForScreen([tab] { PopupManager::ShopOpen(tab); });
}

}  // namespace brimbo
