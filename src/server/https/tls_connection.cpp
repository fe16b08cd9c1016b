#include "server/https/tls_connection.h"

#include <unistd.h>

#include "server/https/deadline_timer.h"
#include "server/https/tls_call.h"

namespace brimbo::server {
bool TlsConnection::RequestIsIn(size_t limit) {
    request = JudgeRequest(inbox, limit);
    return request != REQUEST::PARTIAL;
}

std::unique_ptr<TlsConnection> TlsConnection::Accept(int socket, uint32_t peer, SSL_CTX& context, AddressQuota& quota) {
    if (!quota.Take(peer)) {
        DeadlineTimer::Cut(socket);
        close(socket);
        return nullptr;
    }
    return std::unique_ptr<TlsConnection>(new TlsConnection(socket, peer, context, quota));
}

TlsConnection::TlsConnection(int socket, uint32_t peer, SSL_CTX& context, AddressQuota& quota)
    : _socket(socket), _peer(peer), _quota(quota), _tls(SSL_new(&context)) {
    idleUntil = _accepted;
    SSL_set_fd(_tls.get(), _socket);
    SSL_set_accept_state(_tls.get());
}

// A connection that never finished its handshake, or whose answer is still unsent, gets a reset, which frees what the
// kernel holds for it at once; one that did, its closing alert first.
TlsConnection::~TlsConnection() {
    if (SSL_is_init_finished(_tls.get()) && outbox.empty()) {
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

TlsConnection::PROGRESS TlsConnection::Send() {
    while (!outbox.empty()) {
        const int sent = CallTls(SSL_write, _tls.get(), outbox.data(), TlsLength(outbox.size()));
        if (sent <= 0) return Progress(sent);
        outbox.erase(0, static_cast<size_t>(sent));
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

const sockaddr_in& TlsConnection::Local() {
    if (!_local) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        _local = getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? address : sockaddr_in{};
    }
    return *_local;
}

}  // namespace brimbo::server
