#pragma once

#include "protocol/rooms/udp_host.h"
#include "server/limits/token_bucket.h"

namespace brimbo::server {

/// What strangers can make the room service hold or do. The defaults suit a server on the internet.
struct RoomServerLimits {
    /// The last sixteenth of them is kept for newcomers: past that, the oldest client that waits without a match goes.
    size_t clients = UdpHost::MAX_PEERS;
    /// Connections from one address among them, and what a connection may cost before it is a client.
    UdpGuard connections;
    /// Messages from one client. A match sends about 20 a second; the burst is what piles up behind a stalled link.
    Rate messages{.burst = 1000, .every = TICKS_PER_SECOND / 200};
    /// What asking to make, join or find a room costs, in messages. The game asks twice at most.
    int64_t roomRequestMessages = 200;
    /// More than there can be clients, so only a pile of abandoned rooms reaches it.
    size_t rooms = 8000;
    /// A room that no match has begun in goes after this long, with whoever waits in it.
    double waitingRoomSeconds = 5 * 60;
    /// Rooms made, from one address and by one account: a café's players make one a match each.
    Rate roomsPerAddress{.burst = 20, .every = 3 * TICKS_PER_SECOND};
    Rate roomsPerAccount{.burst = 5, .every = 10 * TICKS_PER_SECOND};
};

}  // namespace brimbo::server
