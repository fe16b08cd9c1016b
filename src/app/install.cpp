#include "app/install.h"

#include "ai/install.h"
#include "app/startup.h"
#include "engine/install.h"
#include "foundation/install.h"
#include "foundation/project_global.h"
#include "match/flow/play_scene.h"
#include "match/install.h"
#include "matchmaking/network_manager.h"
#include "online/backend/install.h"
#include "online/rooms/install.h"
#include "screens/install.h"
#include "services/install.h"

namespace brimbo {

void InstallGame() {
    InstallEngine();
    InstallRooms();
    InstallFoundation();
    ProjectGlobal::ManagerStartup(StartManagers);
    InstallBackend();
    InstallServices();
    InstallMatch();
    InstallScreens();
    PlayScene::Connections().initializeNetwork = NetworkManager::Initialize;
    InstallAI();
}

}  // namespace brimbo
