#include "server/https/tls_stream.h"

#include <arpa/inet.h>
#include <poll.h>

namespace brimbo::server {
namespace {

bool Await(int socket, short events, std::chrono::milliseconds limit) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    return poll(&watched, 1, static_cast<int>(limit.count())) > 0;
}

void AddressOf(int socket, bool remote, std::string& ip, int& port) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if ((remote ? getpeername(socket, generic, &size) : getsockname(socket, generic, &size)) != 0) return;
    std::array<char, INET_ADDRSTRLEN> text{};
    ip = inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()) ? text.data() : "";
    port = ntohs(address.sin_port);
}

}  // namespace

bool TlsStream::AwaitRequest(std::chrono::milliseconds limit) const {
    return SSL_pending(&_tls) > 0 || Await(_socket, POLLIN, limit);
}

bool TlsStream::is_writable() const {
    return Await(_socket, POLLOUT, _patience);
}

ssize_t TlsStream::read(char* data, size_t size) {
    if (!is_readable()) return -1;
    const int got = SSL_read(&_tls, data, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
    return got > 0 ? got : -1;
}

ssize_t TlsStream::write(const char* data, size_t size) {
    if (!is_writable()) return -1;
    const int sent = SSL_write(&_tls, data, static_cast<int>(std::min<size_t>(size, INT32_MAX)));
    return sent > 0 ? sent : -1;
}

void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    AddressOf(_socket, true, ip, port);
}

void TlsStream::get_local_ip_and_port(std::string& ip, int& port) const {
    AddressOf(_socket, false, ip, port);
}

}  // namespace brimbo::server
