#pragma once

#include "protocol/rooms/udp_host.h"
#include "server/limits/token_bucket.h"

namespace brimbo::server {

/// What strangers can make the room service hold or do. The defaults suit a server on the internet.
struct RoomServerLimits {
    size_t clients = UdpHost::MAX_PEERS;
    /// Connections from one address among them, and what a connection may cost before it is a client.
    UdpGuard connections;
    /// Messages from one client. A match sends about 20 a second; the burst is what piles up behind a stalled link.
    Rate messages{.burst = 1000, .every = TICKS_PER_SECOND / 200};
    /// What asking to make, join or find a room costs, in messages. The game asks twice at most.
    int64_t roomRequestMessages = 200;
};

}  // namespace brimbo::server
