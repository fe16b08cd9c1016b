/*
 * Takes one connection off the listener and learns its peer from the same accept4 call.
 */
#include "server/https/peer_address.h"

#include <arpa/inet.h>
#include <sys/socket.h>

namespace brimbo::server {

int AcceptWithPeer(int listener, uint32_t& peer) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const int socket = accept4(listener, reinterpret_cast<sockaddr*>(&address), &size, SOCK_CLOEXEC | SOCK_NONBLOCK);
    peer = socket >= 0 && address.sin_family == AF_INET ? ntohl(address.sin_addr.s_addr) : 0;
    return socket;
}

}  // namespace brimbo::server
