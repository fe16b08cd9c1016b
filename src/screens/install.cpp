/*
 * Runs the registration of every group of screens from one call, so that a single entry point
 * makes their components known. A new group needs its include and its call here.
 */
#include "screens/install.h"

#include "screens/account/install.h"
#include "screens/celebrations/install.h"
#include "screens/leagues/install.h"
#include "screens/lobby/install.h"
#include "screens/mail/install.h"
#include "screens/shop/install.h"
#include "screens/skins/install.h"
#include "screens/staff/install.h"
#include "screens/startup/install.h"
#include "screens/widgets/install.h"

namespace brimbo {

void InstallScreens() {
    InstallWidgets();
    InstallStartup();
    InstallAccount();
    InstallMail();
    InstallSkins();
    InstallStaff();
    InstallShop();
    InstallLobby();
    InstallLeagues();
    InstallCelebrations();
}

}  // namespace brimbo
