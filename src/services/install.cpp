/*
 * Connects the services to the layers below by handing those layers component types and functions
 * to call, so that they need not know the services themselves.
 */
#include "services/install.h"

#include "engine/scene/schema.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/text/string_manager.h"
#include "online/outside/stand_ins.h"
#include "services/kuv/kuv_plugin.h"
#include "services/kuv/kuv_popups.h"
#include "services/kuv/kuv_util_sample.h"
#include "services/kuv/kuvsample.h"
#include "services/platform/platform_manager.h"
#include "services/platform/plugin.h"
#include "services/platform/stand_in_panels.h"
#include "services/server_manager.h"

namespace brimbo {

void InstallServices() {
    // The text is the name that a template uses for the component, so the two must change
    // together.
    RegisterComponent<AdPanel>("AdPanel");
    RegisterComponent<LeaderboardPanel>("LeaderboardPanel");
    RegisterComponent<Kuv::KuvPlugin>("KuvPlugin");
    RegisterComponent<Kuv::KuvUtilSample>("KuvUtilSample");
    RegisterComponent<Kuv::kuvsample>("Kuvsample");  // in a template, only a capital marks a component
    RegisterComponent<Kuv::NotiPopup>("NotiPopup");
    RegisterComponent<Kuv::TwoButtonPopup>("TwoButtonPopup");

    // Passes a function rather than a time, so the server's clock is read when it is asked for.
    UserManager::ServerClock([] { return ServerManager::GetNetworkTime(true); });
    StringManager::CountrySource(Plugin::GetCountryCode);
    PopupManager::ShopOpened().ConnectForever(
        [] { PlatformManager::Analytics().PushEvent(ANALYTICS_EVENT::SHOP_OPEN); });
    // Filled by position: the ad panel first, then the leaderboard.
    StandIns::ThePanels() = {AdPanel::Show, LeaderboardPanel::Show};
}

}  // namespace brimbo
