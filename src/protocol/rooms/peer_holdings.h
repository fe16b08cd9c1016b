#pragma once

#include <enet/enet.h>

#include <cstddef>

namespace brimbo {

/// What a peer makes this host keep while a gap in its sequence holds back what came after it: each waiting command
/// with its packet and their allocations, not only the payload. Stops counting once past `limit`.
size_t HeldBytes(const ENetPeer& peer, size_t limit);
/// What this host keeps for a peer until the peer takes it: what waits to be sent and what waits for its
/// acknowledgement, with the commands' records. Stops counting once past `limit`.
size_t QueuedBytes(const ENetPeer& peer, size_t limit);

}  // namespace brimbo
