/*
 * Hooks answer delivery into the MESSAGES phase for good, looking the client up anew each time, so
 * a reconnect needs no new hook.
 */
#include "online/backend/install.h"

#include "engine/scene/world.h"
#include "online/backend/backend_client.h"
#include "online/backend/server_link.h"

namespace brimbo {

void InstallBackend() {
    World::On(Phase::MESSAGES).ConnectForever([] { ServerLink::Backend().DeliverAnswers(); });
}

}  // namespace brimbo
