#include "server/https/tls_stream.h"

#include <arpa/inet.h>
#include <poll.h>

#include "server/https/tls_call.h"

namespace brimbo::server {
namespace {

bool Await(int socket, short events, std::chrono::milliseconds limit) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    return poll(&watched, 1, static_cast<int>(limit.count())) > 0;
}

std::string DottedAddress(in_addr address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    return inet_ntop(AF_INET, &address, text.data(), text.size()) ? text.data() : "";
}

}  // namespace

bool TlsStream::is_readable() const {
    // Records read ahead and not yet opened count: the socket has nothing more to say of them.
    return !_connection.inbox.empty() || SSL_has_pending(&_connection.Tls()) ||
           Await(_connection.Socket(), POLLIN, _patience);
}

bool TlsStream::is_writable() const {
    return Await(_connection.Socket(), POLLOUT, _patience);
}

ssize_t TlsStream::read(char* data, size_t size) {
    std::string& inbox = _connection.inbox;
    if (!inbox.empty()) {
        const size_t taken = std::min(size, inbox.size());
        std::copy_n(inbox.begin(), taken, data);
        inbox.erase(0, taken);
        return static_cast<ssize_t>(taken);
    }
    if (!is_readable()) return -1;
    const int got = CallTls(SSL_read, &_connection.Tls(), data, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
    return got > 0 ? got : -1;
}

ssize_t TlsStream::write(const char* data, size_t size) {
    if (!is_writable()) return -1;
    const int sent = CallTls(SSL_write, &_connection.Tls(), data, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
    return sent > 0 ? sent : -1;
}

// The port is of no use to the server.
void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = DottedAddress({htonl(_connection.Peer())});
    port = 0;
}

void TlsStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (getsockname(_connection.Socket(), reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
    ip = DottedAddress(address.sin_addr);
    port = ntohs(address.sin_port);
}

}  // namespace brimbo::server
