#include "server/https/peer_address.h"

#include <arpa/inet.h>

namespace brimbo::server {

uint32_t PeerAddress(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    return ntohl(address.sin_addr.s_addr);
}

}  // namespace brimbo::server
