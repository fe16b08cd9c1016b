#include "server/https/tls_connection.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include "base/text.h"
#include "server/https/deadline_timer.h"
#include "server/https/peer_address.h"
#include "server/https/tls_call.h"

namespace brimbo::server {
namespace {

void NonBlocking(int socket, bool on) {
    const int flags = fcntl(socket, F_GETFL);
    fcntl(socket, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK);
}

constexpr std::string_view HEADERS_END = "\r\n\r\n";
constexpr std::string_view LENGTH_HEADER = "\r\ncontent-length:";

std::optional<size_t> DeclaredLength(const std::string& headers) {
    const size_t header = headers.find(LENGTH_HEADER);
    if (header == std::string::npos) return 0;
    const size_t from = header + LENGTH_HEADER.size();
    return Text::Parse<size_t>(Text::Trim(std::string_view(headers).substr(from, headers.find('\r', from) - from)));
}

}  // namespace

// Its headers, and as much body as they declare. A body in chunks, of no length that can be read or that waits to be
// asked for (Expect: 100-continue) counts once the headers are in, and so does the start of a request of `limit` bytes
// or more, which the worker refuses.
bool TlsConnection::RequestIsIn(size_t limit) const {
    if (inbox.size() >= limit) return true;
    const size_t end = inbox.find(HEADERS_END);
    if (end == std::string::npos) return false;
    const std::string headers = Text::ToLower(inbox.substr(0, end)) + "\r\n";
    for (const char* header : {"\r\ntransfer-encoding:", "\r\nexpect:"}) {
        if (headers.find(header) != std::string::npos) return true;
    }
    const std::optional<size_t> length = DeclaredLength(headers);
    return !length || inbox.size() >= end + HEADERS_END.size() + *length;
}

std::unique_ptr<TlsConnection> TlsConnection::Accept(int socket, SSL_CTX& context, AddressQuota& quota) {
    const uint32_t peer = PeerAddress(socket);
    if (!quota.Take(peer)) {
        DeadlineTimer::Cut(socket);
        close(socket);
        return nullptr;
    }
    return std::unique_ptr<TlsConnection>(new TlsConnection(socket, peer, context, quota));
}

TlsConnection::TlsConnection(int socket, uint32_t peer, SSL_CTX& context, AddressQuota& quota)
    : _socket(socket), _peer(peer), _quota(quota), _tls(SSL_new(&context)) {
    const int on = 1;
    setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    NonBlocking(_socket, true);
    idleUntil = _accepted;
    SSL_set_fd(_tls.get(), _socket);
    SSL_set_accept_state(_tls.get());
}

// A connection that never finished its handshake gets a reset; one that did, its closing alert first.
TlsConnection::~TlsConnection() {
    if (SSL_is_init_finished(_tls.get())) {
        CallTls(SSL_shutdown, _tls.get());
    } else {
        DeadlineTimer::Cut(_socket);
    }
    close(_socket);
    _quota.Give(_peer);
}

TlsConnection::PROGRESS TlsConnection::Shake() {
    return Progress(CallTls(SSL_do_handshake, _tls.get()));
}

// DONE once there is nothing more to read for now, or the inbox holds `limit` bytes.
TlsConnection::PROGRESS TlsConnection::Read(size_t limit) {
    constexpr size_t CHUNK = 16 * 1024;
    while (inbox.size() < limit) {
        const size_t had = inbox.size();
        inbox.resize(had + CHUNK);
        const int got = CallTls(SSL_read, _tls.get(), inbox.data() + had, static_cast<int>(CHUNK));
        inbox.resize(had + static_cast<size_t>(std::max(got, 0)));
        if (got <= 0) {
            const PROGRESS progress = Progress(got);
            return progress == PROGRESS::MORE ? PROGRESS::DONE : progress;
        }
        if (!firstByte) firstByte = Clock::now();
    }
    return PROGRESS::DONE;
}

TlsConnection::PROGRESS TlsConnection::Progress(int result) {
    _wantsToWrite = false;
    if (result == 1) return PROGRESS::DONE;
    const int error = SSL_get_error(_tls.get(), result);
    _wantsToWrite = error == SSL_ERROR_WANT_WRITE;
    return error == SSL_ERROR_WANT_READ || _wantsToWrite ? PROGRESS::MORE : PROGRESS::FAILED;
}

void TlsConnection::Blocking(bool on) {
    NonBlocking(_socket, !on);
}

}  // namespace brimbo::server
