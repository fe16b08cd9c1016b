#include "screens/startup/logo_ui.h"

#include "engine/os/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/label.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "screens/startup/login_ui.h"
#include "screens/startup/term_ui.h"
#include "services/platform/platform_manager.h"
#include "services/requests.h"
#include "services/server_manager.h"

namespace brimbo {

void LogoUI::Describe(Schema& schema) {
    schema.Field("term", &LogoUI::_term)
        .Field("menu", &LogoUI::_menu)
        .Field("ver", &LogoUI::_ver)
        .Field("term1", &LogoUI::_term1)
        .Field("term2", &LogoUI::_term2);
    schema.Action("NewStart", &LogoUI::NewStart)
        .Action("Login", &LogoUI::Login)
        .Action("CheckTerm", &LogoUI::CheckTerm)
        .Action("CloseTerm", &LogoUI::CloseTerm)
        .Action("ShowTerm", &LogoUI::ShowTerm)
        .Action("BallHitsLogo", [] { SoundManager::PlayEffect("Sound/shoot_strong"); });
}

void LogoUI::OnShow() {
    CloseTerm();
    _ver->Text(fmt::format("V{0}", Device::APP_VERSION));
}

void LogoUI::NewStart() {
    _term->SetActive(true);
    _menu->SetActive(false);
    _term1->IsOn(false);
    _term2->IsOn(false);
    CheckTerm();
}

void LogoUI::CheckTerm() {
    if (!_term1->IsOn() || !_term2->IsOn()) return;
    _term->SetActive(false);
    UserManager::Clear();
    GuestRegister();
}

void LogoUI::CloseTerm() {
    _term->SetActive(false);
    _menu->SetActive(true);
}

void LogoUI::ShowTerm(int index) {
    TermUI::ShowPage(TermUI::GetURL(index));
}

void LogoUI::GuestRegister() {
    const std::string id = PlatformManager::_devicePlatformID;
    const LOGIN_TYPE type = id.empty() ? LOGIN_TYPE::CUSTOM : LOGIN_TYPE::ANDROID;
    // Refused for too many new players from this network, the player may wait, or sign in from the menu.
    BackendStep::Run([=](auto answer) { ServerManager::Register(type, id, answer); },
                     [self = Ref(this)] { self->DefaultSave(); }, [self = Ref(this)] { self->CloseTerm(); });
}

// The account is made by now: when the server has no room for its first save, the player still goes on, so that it
// gets its name, and the lobby saves again.
void LogoUI::DefaultSave() {
    const auto finish = [self = Ref(this)] { self->_finish = true; };
    BackendStep::Run(Requests::Save({.etc = true}), finish, finish);
}

void LogoUI::Login() {
    PopupManager::Open<LoginUI>("Prefab/UI/LoginUI")->Initialize([self = Ref(this)](bool signedIn) {
        if (signedIn) self->_finish = true;
    });
}

}  // namespace brimbo
