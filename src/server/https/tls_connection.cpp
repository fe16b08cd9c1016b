#include "server/https/tls_connection.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include "server/https/deadline_timer.h"
#include "server/https/peer_address.h"

namespace brimbo::server {
namespace {

void NonBlocking(int socket, bool on) {
    const int flags = fcntl(socket, F_GETFL);
    fcntl(socket, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK);
}

}  // namespace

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
    SSL_set_fd(_tls.get(), _socket);
    SSL_set_accept_state(_tls.get());
}

// A connection that never finished its handshake gets a reset; one that did, its closing alert first.
TlsConnection::~TlsConnection() {
    if (SSL_is_init_finished(_tls.get())) {
        SSL_shutdown(_tls.get());
    } else {
        DeadlineTimer::Cut(_socket);
    }
    close(_socket);
    _quota.Give(_peer);
}

TlsConnection::PROGRESS TlsConnection::Shake() {
    const int result = SSL_do_handshake(_tls.get());
    _wantsToWrite = false;
    if (result == 1) return PROGRESS::DONE;
    const int error = SSL_get_error(_tls.get(), result);
    _wantsToWrite = error == SSL_ERROR_WANT_WRITE;
    return error == SSL_ERROR_WANT_READ || _wantsToWrite ? PROGRESS::MORE : PROGRESS::FAILED;
}

void TlsConnection::Block() {
    NonBlocking(_socket, false);
}

}  // namespace brimbo::server
