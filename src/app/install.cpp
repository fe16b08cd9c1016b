/*
 * Runs each folder's installer, then fills the callbacks through which lower layers reach higher
 * ones. The callbacks are stored here and called later, so nothing opens or books anything yet.
 * The call in main has to come before the Game is built.
 */
#include "app/install.h"

#include "ai/install.h"
#include "app/startup.h"
#include "engine/install.h"
#include "foundation/install.h"
#include "foundation/project_global.h"
#include "match/flow/play_scene.h"
#include "match/hud/result_ui.h"
#include "match/install.h"
#include "matchmaking/install.h"
#include "matchmaking/network_manager.h"
#include "matchmaking/private_match_ui.h"
#include "online/backend/install.h"
#include "online/rooms/install.h"
#include "screens/install.h"
#include "screens/lobby/help_ui.h"
#include "screens/lobby/main_scene.h"
#include "screens/lobby/main_ui.h"
#include "screens/shop/reward_booking.h"
#include "services/handover/handovers.h"
#include "services/install.h"

namespace brimbo {

void InstallGame() {
    InstallEngine();
    InstallRooms();
    InstallFoundation();
    // Hands over the function without calling it, so no manager starts here.
    ProjectGlobal::ManagerStartup(StartManagers);
    InstallBackend();
    InstallServices();
    InstallMatch();
    InstallScreens();
    PlayScene::Connections().initializeNetwork = NetworkManager::Initialize;
    PlayScene::Connections().openHelp = [] { return &HelpUI::Open(true).Object(); };
    InstallAI();
    InstallMatchmaking();
    PrivateMatchUI::GameStarter(MainUI::GameStart);
    Handovers::BoxBooker() = [](const std::vector<RewardData>& rewards, BackendStep::Answer answer) {
        BookRewards(rewards, {COIN_TYPE::SPECIAL, 0}, std::move(answer));
    };
    // The lambda captures nothing and sets a static member, so it stays valid however long the
    // connection lasts.
    ResultUI::ReviewEarned().ConnectForever([] { MainScene::_reviewPopup = true; });
}

}  // namespace brimbo
