/*
 * Checks a sign-up form and adds its user name, e-mail address and password to the current
 * account. Submit reports the first fault that it finds and calls the server only when there is
 * none. OnAnswer then ends the loading state, and finishes the window only on a zero error code.
 */
#include "screens/account/email_link_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/util/util.h"
#include "services/server_manager.h"

namespace brimbo {

void EmailLinkUI::Describe(Schema& schema) {
    AccountWindow::Describe(schema);
    schema.Field("id", &EmailLinkUI::_id)
        .Field("email", &EmailLinkUI::_email)
        .Field("pw", &EmailLinkUI::_pw)
        .Field("pwAgain", &EmailLinkUI::_pwAgain);
    schema.Action("Submit", &EmailLinkUI::Submit);
}

void EmailLinkUI::Submit() {
    if (_email->Text().empty()) return PopupManager::OkPopUp("empty_email");
    if (!Util::ValidateEmail(_email->Text())) return PopupManager::OkPopUp("invalid_email");
    if (!IsUserNameLength(_id->Text())) return PopupManager::OkPopUp("length_error_id");
    if (!IsPasswordLength(_pw->Text())) return PopupManager::OkPopUp("length_error_pw");
    // Compared last, so a password of the wrong length is reported as such even when the two
    // entries differ as well.
    if (_pw->Text() != _pwAgain->Text()) return PopupManager::OkPopUp("pw_check_error");

    PopupManager::EnableLoadingUI();
    ServerManager::AddCustomAccount(_id->Text(), _email->Text(), _pw->Text(),
                                    [self = Ref(this)](bool explained, int code) { self->OnAnswer(explained, code); });
}

void EmailLinkUI::OnAnswer(bool explained, int errorCode) {
    PopupManager::DisableLoadingUI();
    if (!explained) return PopupManager::OkPopUp("playfab_error");
    // No popup is shown here for a nonzero code, and the window stays unfinished with its fields
    // untouched.
    if (errorCode != 0) return;
    Finish(true);
    PopupManager::OkPopUp("account_link_success");
}

}  // namespace brimbo
