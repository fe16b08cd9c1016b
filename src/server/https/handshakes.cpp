/*
 * Each pass of one thread polls the listener and the pending connections together, notes which
 * woke, accepts newcomers, then erases the entries that Keep turns down. Keep applies the deadline
 * and leaves the handshake to Advance, which passes a connection to _ready once a request's bytes
 * wait. Only that thread touches _pending, so it needs no lock.
 */
#include "server/https/handshakes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>

namespace brimbo::server {
namespace {

// How late a stop or a deadline can be noticed.
constexpr int TICK_MILLISECONDS = 50;

bool HasBytes(const TlsConnection& connection) {
    pollfd watched{.fd = connection.Socket(), .events = POLLIN, .revents = 0};
    // Bytes that TLS has already decrypted no longer show on the socket, so poll alone would miss
    // them.
    return SSL_pending(&connection.Tls()) > 0 || poll(&watched, 1, 0) > 0;
}

}  // namespace

Handshakes::Handshakes(int listener, SSL_CTX& context, const HttpsLimits& limits, AddressQuota& quota, Ready ready)
    : _listener(listener),
      _context(context),
      _limits(limits),
      _quota(quota),
      _ready(std::move(ready)),
      _thread([this](const std::stop_token& stop) { Run(stop); }) {}

Handshakes::~Handshakes() {
    _thread.request_stop();
    _thread.join();
}

void Handshakes::Run(const std::stop_token& stop) {
    fcntl(_listener, F_SETFL, fcntl(_listener, F_GETFL) | O_NONBLOCK);
    std::vector<pollfd> watched;
    while (!stop.stop_requested()) {
        Watch(watched);
        if (poll(watched.data(), watched.size(), TICK_MILLISECONDS) < 0) continue;
        // Comes before AcceptAll, which can erase the front entry and append others: until then
        // _pending[0] matches watched[1], as watched[0] is the listener.
        for (size_t i = 0; i < _pending.size(); ++i) _pending[i].woke = watched[i + 1].revents != 0;
        if (watched[0].revents != 0) AcceptAll();
        std::erase_if(_pending, [this](Pending& pending) { return !Keep(pending); });
    }
}

void Handshakes::Watch(std::vector<pollfd>& watched) const {
    watched.assign(1, {.fd = _listener, .events = POLLIN, .revents = 0});
    for (const Pending& pending : _pending) {
        const short events = pending.connection->WantsToWrite() ? POLLOUT : POLLIN;
        watched.push_back({.fd = pending.connection->Socket(), .events = events, .revents = 0});
    }
}

void Handshakes::AcceptAll() {
    for (int socket = -1; (socket = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        if (auto connection = TlsConnection::Accept(socket, _context, _quota)) Admit(std::move(connection));
    }
}

// When too many are under way the oldest makes way: one that is old is the likeliest to be trickled.
void Handshakes::Admit(std::unique_ptr<TlsConnection> connection) {
    if (_pending.size() >= _limits.handshakesAtOnce) _pending.erase(_pending.begin());
    _pending.push_back({std::move(connection)});
}

bool Handshakes::Keep(Pending& pending) {
    // Checked even when the socket did not wake, so a silent peer is cut as surely as one that
    // keeps sending a little.
    if (TlsConnection::Clock::now() >= pending.connection->Accepted() + _limits.handshake) return false;
    return !pending.woke || Advance(pending);
}

// False once the connection is handed on or has failed.
bool Handshakes::Advance(Pending& pending) {
    TlsConnection& connection = *pending.connection;
    if (!pending.shaken) {
        const TlsConnection::PROGRESS progress = connection.Shake();
        if (progress == TlsConnection::PROGRESS::FAILED) return false;
        pending.shaken = progress == TlsConnection::PROGRESS::DONE;
    }
    if (!pending.shaken || !HasBytes(connection)) return true;
    connection.Block();
    _ready(std::move(pending.connection));
    // The entry's pointer is now empty, so it must leave the list before Watch would dereference
    // it.
    return false;
}

}  // namespace brimbo::server
