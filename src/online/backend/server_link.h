#pragma once

#include "protocol/backend/server_access.h"

namespace brimbo {

class BackendClient;

/// The one server that this process plays on. While there is none, every call to it fails as unreachable.
namespace ServerLink {

/// Calls to a former server are dropped unanswered.
void Connect(ServerAccess server);
void Disconnect();

const ServerAccess& Access();
BackendClient& Backend();

}  // namespace ServerLink
}  // namespace brimbo
