/*
 * Links the current account to a game service or to Facebook; both ways end in OnLinked, which
 * finishes the window before it shows the success popup.
 */
#include "screens/account/account_ui.h"

#include "foundation/popups/popup_manager.h"
#include "screens/widgets/outside_sign_in.h"
#include "services/server_manager.h"

namespace brimbo {

void AccountUI::DevicePlatform() {
    if (ServerManager::LoginType() != LOGIN_TYPE::CUSTOM) return PopupManager::OkPopUp("account_already_linked");
    OutsideSignIn::LinkGameService([self = Ref(this)] { self->OnLinked(); });
}

void AccountUI::Facebook() {
    OutsideSignIn::WithSocialNetwork([self = Ref(this)](const std::string& token) {
        ServerManager::AddFacebookAccount(token, [self](bool success, int errorCode) {
            PopupManager::DisableLoadingUI();
            // A failure only ends the loading state here: the window stays unfinished.
            if (success && errorCode == 0) self->OnLinked();
        });
    });
}

void AccountUI::OnLinked() {
    Finish(true);
    PopupManager::OkPopUp("account_link_success");
}

}  // namespace brimbo
