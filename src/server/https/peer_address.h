#pragma once

#include <cstdint>

namespace brimbo::server {

/// The IPv4 address at the other end of a connected socket, in host byte order; 0 when it has none.
uint32_t PeerAddress(int socket);

}  // namespace brimbo::server
