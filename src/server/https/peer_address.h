#pragma once

#include <cstdint>

namespace brimbo::server {

/// Accepts a connection that reads and writes without waiting, and tells the IPv4 address at its other end, in host
/// byte order (0 when it has none), from the accept itself. -1, with errno, when there was none to take.
int AcceptWithPeer(int listener, uint32_t& peer);

}  // namespace brimbo::server
