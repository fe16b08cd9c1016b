/*
 * Takes the player from the logo to the lobby as a chain of steps, each a LOGO_FLOW value that
 * SetFlow records and starts. A step's answer either starts the next one or offers a retry of the
 * recorded step. The order matters: sign-in gives the user id that the ban check needs, and the
 * inventory is read before handovers are booked and the outbox is sent. The menu is entered only
 * when no account was found, and OnUpdate watches for its end.
 */
#include "screens/startup/logo_scene.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "foundation/text/string_manager.h"
#include "foundation/util/json_fields.h"
#include "foundation/util/util.h"
#include "screens/startup/gdpr_ui.h"
#include "screens/startup/logo_ui.h"
#include "services/handover/handovers.h"
#include "services/outbox/outbox.h"
#include "services/platform/platform_adbrix.h"
#include "services/platform/platform_manager.h"

namespace brimbo {
namespace {

// Where the bar stands as each step begins.
constexpr float SIGN_IN_PROGRESS = 0;
// Each value is also the end of the step before it: reading the catalogue covers 0.1 to 0.3, and
// loading the lobby takes the whole second half.
constexpr float CATALOG_PROGRESS = 0.1f;
constexpr float TIME_PROGRESS = 0.3f;
constexpr float INVENTORY_PROGRESS = 0.4f;
constexpr float SCENE_PROGRESS = 0.5f;

// The game quits whatever the player answers, since this version may not go on; the store opens
// only on a yes and when a link is known.
void LeaveForStore(bool openStore) {
    const std::string store = Device::Link("store");
    if (openStore && !store.empty()) Device::OpenUrl(store + std::string(Device::APP_IDENTIFIER));
    World::Quit();
}

void AskForConsent() {
    PopupManager::Open<GDPRUI>("Prefab/UI/GDPR")->Initialize([](bool agreed) {
        if (!agreed) World::Quit();
    });
}

}  // namespace

void LogoScene::Describe(Schema& schema) {
    schema.Field("logoUI", &LogoScene::_logoUI)
        .Field("menu", &LogoScene::_menu)
        .Field("loading", &LogoScene::_loading)
        .Field("progress", &LogoScene::_progress);
}

void LogoScene::OnCreate() {
    ProjectGlobal::Initialize();
}

void LogoScene::OnStart() {
    _menu->SetActive(false);
    _loading->SetActive(false);
    // The animator has to be set before the task starts, which reads the length of its state.
    _ani = _logoUI->Object().Get<Animator>();
    StartTask(AnimationWait());
}

void LogoScene::OnUpdate() {
    // Back goes to the open popups first, and closes the terms page only when none of them took
    // it.
    if (Input::State(Key::BACK).pressed && !PopupManager::Back()) _logoUI->CloseTerm();
    // The flow leaves MENU here, so a finished menu is acted on once and not in every frame.
    if (_currentFlow == LOGO_FLOW::MENU && _logoUI->Finished()) SetFlow(LOGO_FLOW::LOGIN_FINISH);
}

Task LogoScene::AnimationWait() {
    // Sign-in waits until the logo animation has had time to play through.
    co_await Wait::Seconds(_ani->CurrentState().length);
    CheckAccountFile();
}

// A damaged account is never written over unasked: the player may quit, and find it where it was.
void LogoScene::CheckAccountFile() {
    if (!ServerManager::IsAccountDamaged()) return BeginSignIn();
    PopupManager::OkCancelPopUp("account_damaged", [self = Ref(this)](bool ok) {
        if (!ok) return World::Quit();
        // The damaged file is moved out of the way before sign-in, which would otherwise try to
        // load it.
        ServerManager::SetAsideAccount();
        self->BeginSignIn();
    });
}

void LogoScene::BeginSignIn() {
    const bool saved = ServerManager::LoadAccount();
    const LOGO_FLOW next = saved ? LOGO_FLOW::AUTO_LOGIN : LOGO_FLOW::FIND;
    // A custom account does not need the game service, so its sign-in is skipped. FIND always
    // comes after that service has answered, as it is chosen only when nothing was saved.
    if (saved && ServerManager::LoginType() == LOGIN_TYPE::CUSTOM) return SetFlow(next);
    // The game service's refusal stops nothing: a saved account has its id, and a new player can be a guest.
    PlatformManager::SocialLogin([self = Ref(this), next](bool, const std::string&) { self->SetFlow(next); });
}

void LogoScene::SetFlow(LOGO_FLOW flow) {
    // The step is recorded before it starts, because a retry runs whatever is recorded here.
    _currentFlow = flow;
    switch (flow) {
        case LOGO_FLOW::START: return;
        case LOGO_FLOW::AUTO_LOGIN: return AutoLogin();
        case LOGO_FLOW::FIND: return FindAccount();
        case LOGO_FLOW::MENU: return ShowMenu();
        case LOGO_FLOW::LOGIN_FINISH: return FinishLogin();
        case LOGO_FLOW::VER_CHECK: return CheckVersion();
        case LOGO_FLOW::CHECK_BAN: return CheckBan();
        case LOGO_FLOW::DATA: return LoadCatalog();
        case LOGO_FLOW::TIME: return LoadTime();
        case LOGO_FLOW::LOADING: return LoadInventory();
        case LOGO_FLOW::HANDOVER: return BookHandovers();
        case LOGO_FLOW::OUTBOX: return SendOutbox();
    }
}

void LogoScene::PopupNetworkError() {
    // The step is read when the player retries, and it is still the failed one, since only a
    // success moves the flow on.
    BackendStep::OfferRetry([self = Ref(this)] { self->SetFlow(self->_currentFlow); });
}

// Wraps a member function as a server callback: on success it gets the results without the flag,
// and on failure they are dropped and the retry is offered.
template <class... Results>
std::function<void(bool, Results...)> LogoScene::Then(void (LogoScene::*next)(Results...)) {
    return [self = Ref(this), next](bool success, Results... results) {
        success ? ((*self).*next)(results...) : self->PopupNetworkError();
    };
}

ServerSuccessCallback LogoScene::Then(LOGO_FLOW next) {
    return [self = Ref(this), next](bool success) { success ? self->SetFlow(next) : self->PopupNetworkError(); };
}

void LogoScene::ShowLoading(float progress) {
    _menu->SetActive(false);
    _loading->SetActive(true);
    _progress->LocalScale({progress, 1, 1});
}

void LogoScene::AutoLogin() {
    ShowLoading(SIGN_IN_PROGRESS);
    ServerManager::AutoLogin(Then(&LogoScene::OnSignInAnswer));
}

void LogoScene::FindAccount() {
    ShowLoading(SIGN_IN_PROGRESS);
    const std::string& platformID = PlatformManager::_devicePlatformID;
    // Without a platform id there is nothing to search by, so the player chooses in the menu.
    if (platformID.empty()) return SetFlow(LOGO_FLOW::MENU);
    ServerManager::FindAccount(LOGIN_TYPE::ANDROID, platformID, Then(&LogoScene::OnSignInAnswer));
}

void LogoScene::OnSignInAnswer() {
    // A successful answer may still name no account; the empty user id then leads to the menu
    // instead of a retry.
    SetFlow(ServerManager::UserID().empty() ? LOGO_FLOW::MENU : LOGO_FLOW::LOGIN_FINISH);
}

void LogoScene::ShowMenu() {
    _menu->SetActive(true);
    _loading->SetActive(false);
    // Consent is asked over the menu, so a player whose account was found at once does not pass
    // through here.
    if (StringManager::IsGDPR()) AskForConsent();
}

void LogoScene::FinishLogin() {
    ShowLoading(SIGN_IN_PROGRESS);
    PlatformAdbrix::SetUserInfo(ServerManager::UserID());
    PlatformManager::Firebase().Initialize();
    // Nothing here waits for an answer, so the flow moves straight on, and a failed version check
    // is retried without repeating this setup.
    SetFlow(LOGO_FLOW::VER_CHECK);
}

void LogoScene::CheckVersion() {
    ShowLoading(SIGN_IN_PROGRESS);
    ServerManager::GetMinVersion(Then(&LogoScene::OnMinVersion));
}

void LogoScene::OnMinVersion(int minimum) {
    const int current = Util::VersionToInt(Device::APP_VERSION);
    Log::Debug("ver check : {0} / {1}", current, minimum);
    // A version equal to the minimum passes. An older one ends the chain here, as the popup leads
    // only out of the game.
    if (current < minimum) return PopupManager::OkPopUp("client_update", LeaveForStore);
    SetFlow(LOGO_FLOW::CHECK_BAN);
}

void LogoScene::CheckBan() {
    PlatformManager::Nuvel().CheckBan(ServerManager::UserID(), Then(&LogoScene::OnBanAnswer));
}

void LogoScene::OnBanAnswer(const std::string& answer) {
    // Success in this answer means that a ban was found, so the flag being set is what stops the
    // player.
    const bool banned = JsonFields::Flag(JsonFields::Member(JsonFields::Parse(answer), "success"));
    if (banned) return PopupManager::OkPopUp("ban_user", ServerManager::ExitPopupCallback);
    SetFlow(LOGO_FLOW::DATA);
}

void LogoScene::LoadCatalog() {
    ShowLoading(CATALOG_PROGRESS);
    ServerManager::GetCatalogItems(Then(LOGO_FLOW::TIME), ServerManager::CATALOG_VERSION);
}

void LogoScene::LoadTime() {
    ShowLoading(TIME_PROGRESS);
    ServerManager::LoadTime(Then(LOGO_FLOW::LOADING));
}

void LogoScene::LoadInventory() {
    ShowLoading(INVENTORY_PROGRESS);
    ServerManager::GetInventory(Then(&LogoScene::OnInventory));
}

void LogoScene::OnInventory() {
    // Choices can be checked only once the inventory is known, and before later steps use them.
    UserManager::ReplaceUnknownChoices();
    SetFlow(LOGO_FLOW::HANDOVER);
}

// Mail and coupons that the maker's backend handed over before the game ended, and that are not booked yet. They come
// after the inventory, so that a box marks new only what the player did not own.
void LogoScene::BookHandovers() {
    if (!HandoverFile::IsDamaged()) return Handovers::Resume(Then(LOGO_FLOW::OUTBOX));
    PopupManager::OkPopUp("handover_damaged", [self = Ref(this)](bool) {
        // Setting the file aside and entering the step again lets the booking go on without it;
        // the popup's answer makes no difference.
        HandoverFile::SetAside();
        self->SetFlow(LOGO_FLOW::HANDOVER);
    });
}

// A match's result and rewards that the game sent before it ended, and that the backend may not have: sent again under
// their own ids before the lobby saves anything, so that the result is saved on the data that it was made on.
void LogoScene::SendOutbox() {
    // Resume reports no failure to this scene, so the lobby follows once it is done, with no retry
    // offered here.
    if (!OUTBOX_FILE.IsDamaged()) return Outbox::Resume([self = Ref(this)] { self->EnterLobby(); });
    PopupManager::OkPopUp("outbox_damaged", [self = Ref(this)](bool) {
        OUTBOX_FILE.SetAside();
        self->SetFlow(LOGO_FLOW::OUTBOX);
    });
}

void LogoScene::EnterLobby() {
    StartTask(LoadLobbyScene());
}

Task LogoScene::LoadLobbyScene() {
    const auto load = Scenes::LoadAsync(std::string(ProjectGlobal::MAINSCENE_NAME));
    while (!load->done) {
        // The scene's own progress is mapped onto the rest of the bar: 0.4 loaded gives 0.5 + 0.4
        // * 0.5 = 0.7.
        ShowLoading(Lerp(SCENE_PROGRESS, 1.0f, load->progress));
        co_await Wait::NextFrame();
    }
}

}  // namespace brimbo
