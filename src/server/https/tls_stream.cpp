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
    return !_connection.Inbox().empty() || SSL_has_pending(&_connection.Tls()) ||
           Await(_connection.Socket(), POLLIN, _patience);
}

bool TlsStream::is_writable() const {
    return Await(_connection.Socket(), POLLOUT, _patience);
}

ssize_t TlsStream::read(char* data, size_t size) {
    if (!_connection.Inbox().empty()) return static_cast<ssize_t>(_connection.TakeFromInbox(data, size));
    return ReadTls(data, size);
}

// The socket never waits, so that no call has to switch it; this waits only when TLS has asked for the socket.
ssize_t TlsStream::ReadTls(char* data, size_t size) {
    SSL* tls = &_connection.Tls();
    for (;;) {
        const int got = _connection.ReadTls(data, size);
        if (got > 0) return got;
        if (_connection.Misbehaves()) return -1;
        const int error = SSL_get_error(tls, got);
        const short events = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
        if (events == 0 || !Await(_connection.Socket(), events, _patience)) return -1;
    }
}

// Never waits for a client to make room: once the socket is full, the rest of the answer goes to the outbox, whose
// first bytes are those that TLS asked for again (it takes them from another place, and in parts).
ssize_t TlsStream::write(const char* data, size_t size) {
    std::string& outbox = _connection.outbox;
    if (outbox.empty()) {
        const int sent = CallTls(SSL_write, &_connection.Tls(), data, TlsLength(size));
        if (sent > 0) return sent;
        const int error = SSL_get_error(&_connection.Tls(), sent);
        if (error != SSL_ERROR_WANT_WRITE && error != SSL_ERROR_WANT_READ) return -1;
    }
    outbox.append(data, size);
    return static_cast<ssize_t>(size);
}

// The port is of no use to the server.
void TlsStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip = DottedAddress({htonl(_connection.Peer())});
    port = 0;
}

void TlsStream::get_local_ip_and_port(std::string& ip, int& port) const {
    const sockaddr_in& address = _connection.Local();
    ip = DottedAddress(address.sin_addr);
    port = ntohs(address.sin_port);
}

}  // namespace brimbo::server
