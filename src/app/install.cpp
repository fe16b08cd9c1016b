#include "app/install.h"

#include "engine/install.h"
#include "online/backend/install.h"
#include "online/rooms/install.h"

namespace brimbo {

void InstallGame() {
    InstallEngine();
    InstallRooms();
    InstallBackend();
}

}  // namespace brimbo
