/*
 * Forwards calls from other screens to the window classes, so that callers need only the header.
 * Most of the openers have PopupManager open a prefab as its window class and then call Initialize
 * on the result. The questions about open windows read each class's `_instance`, while the mail,
 * skin and reward calls go to static methods that need no window from the caller. No state is kept
 * here.
 */
#include "screens/windows.h"

#include "engine/scene/scene_object.h"
#include "foundation/popups/popup_manager.h"
#include "screens/account/nickname_setting_ui.h"
#include "screens/celebrations/celebration_ui.h"
#include "screens/leagues/league_result_ui.h"
#include "screens/leagues/league_ui.h"
#include "screens/mail/post_box_ui.h"
#include "screens/shop/shop_ui.h"
#include "screens/skins/get_skin_ui.h"
#include "screens/skins/preview.h"
#include "screens/skins/skin_ui.h"
#include "screens/staff/upgrade_ui.h"

namespace brimbo::Windows {
namespace {

/// For a window class that keeps its `_instance`.
template <class Window>
bool IsShown() {
    // The pointer is tested first, as there may be no instance to ask. A window that exists but is
    // inactive, itself or through a parent, counts as closed.
    return Window::_instance && Window::_instance->Object().ActiveInHierarchy();
}

}  // namespace

bool IsShopOpen() {
    return IsShown<ShopUI>();
}

bool IsSkinsOpen() {
    return IsShown<SkinUI>();
}

bool IsCelebrationsOpen() {
    return IsShown<CelebrationUI>();
}

bool IsAnyOpen() {
    // The mail, nickname and league result popups are not counted, so this can be false while one
    // of them is up.
    return IsShown<ShopUI>() || IsShown<SkinUI>() || IsShown<CelebrationUI>() || IsShown<UpgradeUI>() ||
           IsShown<LeagueUI>();
}

void OpenLeagues() {
    PopupManager::Open<LeagueUI>("Prefab/UI/LeagueUI")->Initialize();
}

void OpenSkins() {
    PopupManager::Open<SkinUI>("Prefab/UI/SkinUI")->Initialize(true);
}

void OpenCelebrations() {
    PopupManager::Open<CelebrationUI>("Prefab/UI/CelebrationUI")->Initialize();
}

void OpenStaff() {
    PopupManager::Open<UpgradeUI>("Prefab/UI/UpgradeUI")->Initialize();
}

void OpenMail() {
    PopupManager::Open<PostBoxUI>("Prefab/UI/PostBoxUI")->Initialize();
}

void OpenNickname(bool first, PopupCallback callback) {
    // `first` picks the prefab and is also passed to Initialize, so the layout and the behaviour
    // always agree.
    const char* path = first ? "Prefab/UI/NicknameSettingUI" : "Prefab/UI/NicknameSettingUI_edit";
    PopupManager::Open<NicknameSettingUI>(path)->Initialize(first, std::move(callback));
}

void OpenLeagueResult(bool up) {
    // Initialize is not told the direction: only the choice of prefab tells a promotion from a
    // relegation.
    PopupManager::Open<LeagueResultUI>(up ? "Prefab/UI/LeagueUpUI" : "Prefab/UI/LeagueDownUI")->Initialize();
}

void ShowBoxReward(std::string_view title, const std::vector<RewardData>& list, bool ad, PopupCallback callback) {
    ShopUI::ShowBoxReward(title, list, ad, std::move(callback));
}

void FetchMail(PopupCallback callback) {
    PostBoxUI::RefreshList(std::move(callback));
}

bool HasMail() {
    return PostBoxUI::HasNew();
}

void RefreshSkins() {
    SkinUI::Refresh();
}

void SaveSkins() {
    SkinUI::SaveSlotData(false);
}

void PresentSkin(SceneObject& window, const std::string& id, bool isNew, int more, PopupCallback callback) {
    // Nothing is opened here: `window` must already carry a GetSkinUI.
    window.Get<GetSkinUI>()->Initialize(id, isNew, more, std::move(callback));
}

void EndPresentations() {
    Preview::Disable();
}

}  // namespace brimbo::Windows
