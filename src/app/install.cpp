#include "app/install.h"

#include "app/startup.h"
#include "engine/install.h"
#include "foundation/install.h"
#include "foundation/project_global.h"
#include "match/install.h"
#include "online/backend/install.h"
#include "online/rooms/install.h"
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
}

}  // namespace brimbo
