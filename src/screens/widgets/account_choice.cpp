/*
 * Binds a template's buttons to the choices and settles which game service button is visible.
 */
#include "screens/widgets/account_choice.h"

#include "engine/scene/schema.h"

namespace brimbo {

void AccountChoice::Describe(Schema& schema) {
    AccountWindow::Describe(schema);
    schema.Field("google", &AccountChoice::_google).Field("gamecenter", &AccountChoice::_gamecenter);
    // These name pure virtual methods, so a press runs the derived window's override.
    schema.Action("DevicePlatform", &AccountChoice::DevicePlatform)
        .Action("Facebook", &AccountChoice::Facebook)
        .Action("Email", &AccountChoice::Email);
}

void AccountChoice::OnStart() {
    _google->SetActive(true);
    _gamecenter->SetActive(false);
}

}  // namespace brimbo
