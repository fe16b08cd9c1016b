/*
 * Turns a typed name and password into one sign-in request. Each form's Go rejects an empty name
 * and hands its own ServerManager function to the shared SignIn, which checks the password and
 * sends both. Only a successful answer finishes the window, so a refusal leaves it open.
 */
#include "screens/startup/password_login_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/popup_manager.h"

namespace brimbo {

void PasswordLoginUI::Describe(Schema& schema) {
    AccountWindow::Describe(schema);
    schema.Field("pw", &PasswordLoginUI::_pw).Action("Go", &PasswordLoginUI::Go);
}

void PasswordLoginUI::SignIn(Request request, const std::string& name) {
    const std::string pw = _pw->Text();
    if (pw.empty()) return PopupManager::OkPopUp("empty_pw");
    if (!IsPasswordLength(pw)) return PopupManager::OkPopUp("invalid_pw");
    // The references are good only while SignIn runs, so the request has to start before RunOnce
    // returns; the answer may come later, and its callback holds a Ref instead.
    BackendStep::RunOnce([&](auto answer) { request(name, pw, answer); },
                         [self = Ref(this)](bool signedIn) {
                             if (signedIn) self->Finish(true);
                         });
}

void NormalLoginUI::Describe(Schema& schema) {
    PasswordLoginUI::Describe(schema);
    schema.Field("id", &NormalLoginUI::_id);
}

void NormalLoginUI::Go() {
    if (_id->Text().empty()) return PopupManager::OkPopUp("empty_id");
    SignIn(ServerManager::LoginNormal, _id->Text());
}

void EmailLoginUI::Describe(Schema& schema) {
    PasswordLoginUI::Describe(schema);
    schema.Field("email", &EmailLoginUI::_email);
}

void EmailLoginUI::Go() {
    if (_email->Text().empty()) return PopupManager::OkPopUp("empty_email");
    SignIn(ServerManager::LoginEmail, _email->Text());
}

}  // namespace brimbo
