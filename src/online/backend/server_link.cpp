/*
 * Keeps the process's one backend client and the reach of its server, which change together.
 */
#include "online/backend/server_link.h"

#include "online/backend/backend_client.h"

namespace brimbo::ServerLink {
namespace {

std::optional<BackendClient> client;
Reach reached = Reach::SHARED;

}  // namespace

void Connect(ServerAccess server, Reach reach) {
    // This destroys the former client, so references into it end here.
    client.emplace(std::move(server));
    reached = reach;
}

void Disconnect() {
    client.reset();
    reached = Reach::SHARED;
}

bool IsShared() {
    return reached == Reach::SHARED;
}

const ServerAccess& Access() {
    return Backend().Server();
}

BackendClient& Backend() {
    // With no server, a client with default access is made, so callers still get a reference.
    if (!client) Connect({});
    return *client;
}

}  // namespace brimbo::ServerLink
