/*
 * Makes the title scene's components known to the engine, each under the name of its class. The
 * user name and email windows are registered too, since the login window hands over to their
 * prefabs.
 */
#include "screens/startup/install.h"

#include "engine/scene/schema.h"
#include "screens/startup/gdpr_ui.h"
#include "screens/startup/login_ui.h"
#include "screens/startup/logo_scene.h"
#include "screens/startup/logo_ui.h"
#include "screens/startup/password_login_ui.h"
#include "screens/startup/term_ui.h"

namespace brimbo {

void InstallStartup() {
    RegisterComponent<LogoScene>("LogoScene");
    RegisterComponent<LogoUI>("LogoUI");
    RegisterComponent<LoginUI>("LoginUI");
    RegisterComponent<NormalLoginUI>("NormalLoginUI");
    RegisterComponent<EmailLoginUI>("EmailLoginUI");
    RegisterComponent<GDPRUI>("GDPRUI");
    RegisterComponent<TermUI>("TermUI");
}

}  // namespace brimbo
