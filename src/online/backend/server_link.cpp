#include "online/backend/server_link.h"

#include "online/backend/backend_client.h"

namespace brimbo::ServerLink {
namespace {

std::optional<BackendClient> client;

}  // namespace

void Connect(ServerAccess server) {
    client.emplace(std::move(server));
}

void Disconnect() {
    client.reset();
}

const ServerAccess& Access() {
    return Backend().Server();
}

BackendClient& Backend() {
    if (!client) Connect({});
    return *client;
}

}  // namespace brimbo::ServerLink
