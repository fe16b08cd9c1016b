#pragma once

#include "protocol/backend/server_access.h"

namespace brimbo {

class BackendClient;

/// The one server that this process plays on. While there is none, every call to it fails as unreachable.
namespace ServerLink {

/// Who else plays on a server.
enum class Reach {
    SHARED,
    /// The server that the game runs inside itself, on loopback: nobody else can ever come to its rooms.
    THIS_GAME_ONLY,
};

/// Calls to a former server are dropped unanswered.
void Connect(ServerAccess server, Reach reach = Reach::SHARED);
void Disconnect();

const ServerAccess& Access();
/// Whether other players may come to its rooms. Without a server it counts as shared.
bool IsShared();
BackendClient& Backend();

}  // namespace ServerLink
}  // namespace brimbo
