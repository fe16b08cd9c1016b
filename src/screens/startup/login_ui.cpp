/*
 * Signs in through an outside service, which first yields a token or an id that ServerManager then
 * takes to the backend. The window finishes only on success; otherwise it stays open for another
 * choice.
 */
#include "screens/startup/login_ui.h"

#include "engine/scene/schema.h"
#include "foundation/popups/popup_manager.h"
#include "screens/widgets/outside_sign_in.h"
#include "services/server_manager.h"

namespace brimbo {

void LoginUI::Describe(Schema& schema) {
    AccountChoice::Describe(schema);
    schema.Action("Normal", &LoginUI::Normal);
}

void LoginUI::Facebook() {
    OutsideSignIn::WithSocialNetwork([self = Ref(this)](const std::string& token) {
        ServerManager::LoginFacebook(token, [self](bool signedIn) {
            // The loading cover is lifted on failure too, or the window would stay blocked.
            PopupManager::DisableLoadingUI();
            if (signedIn) self->Finish(true);
        });
    });
}

void LoginUI::DevicePlatform() {
    OutsideSignIn::WithGameService([self = Ref(this)](const std::string& id) {
        ServerManager::FindAccount(LOGIN_TYPE::ANDROID, id, [self](bool answered) { self->OnFindAnswer(answered); });
    });
}

void LoginUI::OnFindAnswer(bool answered) {
    PopupManager::DisableLoadingUI();
    if (!answered) return PopupManager::OkPopUp("network_error");
    // An answer can arrive without an account, which the empty user id shows; that is told apart
    // from a network failure.
    if (ServerManager::UserID().empty()) return PopupManager::OkPopUp("account_not_found");
    Finish(true);
}

}  // namespace brimbo
