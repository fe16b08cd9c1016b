#pragma once

#include "server/backend/backend_limits.h"
#include "server/https/connection_limits.h"
#include "server/rooms/room_server_limits.h"

namespace brimbo::server {

/// All that strangers can make a server hold or do, each limit once. The defaults suit a server on the internet.
struct ServerLimits {
    HttpsLimits https;
    RoomServerLimits rooms;
    BackendLimits backend;

    /// For the server inside a game, which only that game reaches, on loopback: its player may start afresh as often
    /// as they like.
    static ServerLimits ForOnePlayer();
};

}  // namespace brimbo::server
