/*
 * Connects the lobby's buttons to the screens they open and keeps their badges current. Describe
 * binds the objects and handlers by name, OnStart sets the first state, and OnUpdate counts down
 * to each badge refresh. Skins, celebrations, upgrades and the shop are opened through
 * MainScene::LeaveForScreen, and the start button waits for MainScene::AfterBanking, while help
 * and mail open directly. The static methods reach the live lobby through `_instance`, which
 * OnCreate sets.
 */
#include "screens/lobby/main_ui.h"

#include "engine/os/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "matchmaking/start_loading_ui.h"
#include "screens/lobby/help_ui.h"
#include "screens/lobby/main_scene.h"
#include "screens/widgets/currency_ui.h"
#include "screens/windows.h"
#include "services/platform/platform_manager.h"

namespace brimbo {
namespace {

constexpr float BADGE_REFRESH_SECONDS = 1;

}  // namespace

void MainUI::Describe(Schema& schema) {
    schema.Field("skinNew", &MainUI::_skinNew)
        .Field("shopNew", &MainUI::_shopNew)
        .Field("postNew", &MainUI::_postNew)
        .Field("shopFreeGem", &MainUI::_shopFreeGem)
        .Field("ad", &MainUI::_ad)
        .Field("adTitle", &MainUI::_adTitle)
        .Field("adReward", &MainUI::_adReward)
        .Field("snsButton", &MainUI::_snsButton);
    schema.Action("OnClickStart", &MainUI::OnClickStart)
        .Action("OnClickedSkinUI", &MainUI::OnClickedSkinUI)
        .Action("OnClickedCelebrationUI", &MainUI::OnClickedCelebrationUI)
        .Action("OnClickedUpgradeUI", &MainUI::OnClickedUpgradeUI)
        .Action("Shop", &MainUI::Shop)
        .Action("Help", &MainUI::Help)
        .Action("PostBox", &MainUI::PostBox)
        .Action("ShowAdsInfo", &MainUI::ShowAdsInfo)
        .Action("ShowAds", &MainUI::ShowAds)
        .Action("ShareSNS", &MainUI::ShareSNS)
        .Action("OpenTalk", &MainUI::OpenTalk);
}

void MainUI::OnCreate() {
    _instance = this;
    // The callback holds a plain `this`, so the connection is kept in a member and must not
    // outlive the component.
    _pauses = Device::Paused().Connect([this](bool paused) { OnApplicationPause(paused); });
}

void MainUI::OnStart() {
    // Hidden only until the first update: `_checkTime` starts at 0, so the first frame that takes
    // time off it refreshes them.
    for (SceneObject* badge : {_skinNew, _shopNew, _postNew}) badge->SetActive(false);
    // Sharing is rewarded once, so the button shows only while the profile has no mark of it.
    _snsButton->SetActive(!UserManager::_shareSNS);
    OfferAd();
}

void MainUI::OnUpdate() {
    _checkTime -= Time::Delta();
    if (_checkTime < 0) RecheckNewIcon();
}

void MainUI::RecheckNewIcon() {
    if (!_instance) return;
    // Set here rather than in OnUpdate, so a refresh asked for from elsewhere also restarts the
    // full second.
    _instance->_checkTime = BADGE_REFRESH_SECONDS;
    _instance->_skinNew->SetActive(UserManager::HasSkinNew() || UserManager::HasSkinUpgrade());
    _instance->_shopNew->SetActive(UserManager::HasShopNew());
    _instance->_postNew->SetActive(Windows::HasMail());
    // Inverted, unlike the others: the badge shows while the flag is still false.
    _instance->_shopFreeGem->SetActive(!UserManager::_shopFreeGem);
}

void MainUI::GameStart(bool connect, MATCH_LEAGUE grade) {
    // Must come before the loading window is opened, or it would close that one too.
    PopupManager::ResetAll();
    // A match started from here is not a friend match, whatever the flag held from before.
    UserManager::_isFriendMode = false;
    PopupManager::Open<StartLoadingUI>("Prefab/UI/StartLoadingUI")->Initialize(connect, grade);
    SoundManager::StopBGM();
    PlatformManager::Analytics().GameStart();
}

void MainUI::OnClickStart() {
    // Neither argument is set, so a running drill stops with the figures left where they are, and
    // an idle one is left alone.
    SoundManager::ButtonClickSound();
    // Before the banking, so that no coin lands after it and is carried into the match.
    MainScene::StopAndResetLobbyProcess(false, false);
    MainScene::AfterBanking([] {
        SoundManager::ButtonClickSound();
        Windows::OpenLeagues();
    });
}

void MainUI::OnClickedSkinUI() {
    SoundManager::ButtonClickSound();
    // The callback takes its own reference to the badge and not `this`, as it may run after this
    // call has returned. The badge goes out at once, without waiting for a refresh.
    MainScene::LeaveForScreen([badge = _skinNew] {
        badge->SetActive(false);
        Windows::OpenSkins();
    });
}

void MainUI::OnClickedCelebrationUI() {
    SoundManager::ButtonClickSound();
    MainScene::LeaveForScreen(Windows::OpenCelebrations);
}

void MainUI::OnClickedUpgradeUI() {
    SoundManager::ButtonClickSound();
    MainScene::LeaveForScreen(Windows::OpenStaff);
}

void MainUI::Shop() {
    SoundManager::ButtonClickSound();
    MainScene::LeaveForScreen([] { PopupManager::ShopOpen(PopupManager::SKIN_TAB); });
}

void MainUI::Help() {
    SoundManager::ButtonClickSound();
    HelpUI::Open(false);
}

void MainUI::PostBox() {
    SoundManager::ButtonClickSound();
    Windows::OpenMail();
}

void MainUI::ShowAdsInfo() {
    PopupManager::Open("Prefab/UI/AdInfoUI");
}

void MainUI::OpenTalk() {
    Device::OpenUrl(Device::Link("chat"));
}

}  // namespace brimbo
