#include "server/https/connection_loop.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "base/log.h"
#include "server/https/peer_address.h"

namespace brimbo::server {
namespace {

using Clock = TlsConnection::Clock;

// How late a stop or a deadline can be noticed.
constexpr int TICK_MILLISECONDS = 50;
// With no descriptor left and none to free: how long the loop rests from accepting, and how much of the backlog it
// turns away first.
constexpr std::chrono::milliseconds ACCEPT_REST{100};
constexpr size_t TURNED_AWAY_AT_MOST = 1'024;
constexpr std::chrono::minutes WARNING_INTERVAL{1};
Clock::time_point DeadlineOf(const TlsConnection& connection, const HttpsLimits& limits) {
    return connection.firstByte ? *connection.firstByte + limits.request : connection.idleUntil;
}

}  // namespace

ConnectionLoop::ConnectionLoop(int listener, SSL_CTX& context, const HttpsLimits& limits, AddressQuota& quota,
                               Ready ready)
    : _listener(listener),
      _context(context),
      _limits(limits),
      _quota(quota),
      _ready(std::move(ready)),
      _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      _thread([this](const std::stop_token& stop) { Run(stop); }) {
    if (_wake < 0) throw std::system_error(errno, std::system_category(), "cannot make the connection loop");
}

ConnectionLoop::~ConnectionLoop() {
    Stop();
    close(_wake);
}

void ConnectionLoop::Stop() {
    _thread.request_stop();
    if (_thread.joinable()) _thread.join();
    const std::scoped_lock lock(_lock);
    _stopped = true;
    _returned.clear();
    _pending.clear();
}

void ConnectionLoop::Return(std::shared_ptr<TlsConnection> connection) {
    connection->Blocking(false);
    {
        const std::scoped_lock lock(_lock);
        if (_stopped) return;  // closed as it goes, outside the lock
        _returned.push_back(std::move(connection));
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
}

void ConnectionLoop::Run(const std::stop_token& stop) {
    fcntl(_listener, F_SETFL, fcntl(_listener, F_GETFL) | O_NONBLOCK);
    std::vector<pollfd> watched;
    while (!stop.stop_requested()) {
        Watch(watched);
        if (poll(watched.data(), watched.size(), TICK_MILLISECONDS) < 0) continue;
        for (size_t i = 0; i < _pending.size(); ++i) _pending[i].woke = watched[i + 2].revents != 0;
        if (watched[0].revents != 0) AcceptAll();
        if (watched[1].revents != 0) TakeReturned();
        std::erase_if(_pending, [this](Pending& pending) { return !Keep(pending); });
    }
}

void ConnectionLoop::Watch(std::vector<pollfd>& watched) const {
    // A negative descriptor is left out of the poll.
    const int listener = Clock::now() < _restUntil ? -1 : _listener;
    watched.assign({{.fd = listener, .events = POLLIN, .revents = 0}, {.fd = _wake, .events = POLLIN, .revents = 0}});
    for (const Pending& pending : _pending) {
        const short events = pending.connection->WantsToWrite() ? POLLOUT : POLLIN;
        watched.push_back({.fd = pending.connection->Socket(), .events = events, .revents = 0});
    }
}

void ConnectionLoop::AcceptAll() {
    for (;;) {
        uint32_t peer = 0;
        const int socket = AcceptWithPeer(_listener, peer);
        if (socket >= 0) {
            Take(socket, peer);
        } else if (!Recover(errno)) {
            return;
        }
    }
}

void ConnectionLoop::Take(int socket, uint32_t peer) {
    std::shared_ptr<TlsConnection> connection = TlsConnection::Accept(socket, peer, _context, _quota);
    if (!connection) return;
    connection->idleUntil = connection->Accepted() + _limits.handshake;
    Admit({std::move(connection)});
}

// True when accepting may go on at once. With no descriptor left for a newcomer, the oldest connection that the loop
// holds makes way for it, as past the count of waiting connections.
bool ConnectionLoop::Recover(int error) {
    if (error == EAGAIN || error == EWOULDBLOCK) return false;
    if (error == ECONNABORTED || error == EINTR) return true;
    const bool outOfDescriptors = error == EMFILE || error == ENFILE;
    if (outOfDescriptors && !_pending.empty()) {
        _pending.erase(_pending.begin());
        return true;
    }
    if (outOfDescriptors) _spare.TurnAway(_listener, TURNED_AWAY_AT_MOST);
    RestFromAccepting(error);
    return false;
}

// Rather than spin on a listener that stays readable: descriptors come free as connections end.
void ConnectionLoop::RestFromAccepting(int error) {
    const Clock::time_point now = Clock::now();
    _restUntil = now + ACCEPT_REST;
    if (now < _warnAfter) return;
    _warnAfter = now + WARNING_INTERVAL;
    Log::Warning("cannot accept a connection ({}); resting a moment, and turning away those that wait",
                 std::strerror(error));
}

// One that comes back with the start of its next request has it counted from now.
void ConnectionLoop::TakeReturned() {
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(_wake, &count, sizeof count);
    std::vector<std::shared_ptr<TlsConnection>> returned;
    {
        const std::scoped_lock lock(_lock);
        returned.swap(_returned);
    }
    for (std::shared_ptr<TlsConnection>& connection : returned) {
        connection->idleUntil = Clock::now() + _limits.keepAlive;
        connection->firstByte.reset();
        if (!connection->inbox.empty()) connection->firstByte = Clock::now();
        Admit({std::move(connection), true});
    }
}

// When too many are under way the oldest makes way: one that is old is the likeliest to be trickled.
void ConnectionLoop::Admit(Pending pending) {
    if (_pending.size() >= _limits.waitingConnections) _pending.erase(_pending.begin());
    _pending.push_back(std::move(pending));
}

bool ConnectionLoop::Keep(Pending& pending) {
    if (Clock::now() >= DeadlineOf(*pending.connection, _limits)) return false;
    return !pending.woke || Advance(pending);
}

// False once the connection is handed on or has failed.
bool ConnectionLoop::Advance(Pending& pending) {
    TlsConnection& connection = *pending.connection;
    if (!pending.shaken) {
        const TlsConnection::PROGRESS progress = connection.Shake();
        if (progress == TlsConnection::PROGRESS::FAILED) return false;
        pending.shaken = progress == TlsConnection::PROGRESS::DONE;
        if (!pending.shaken) return true;
    }
    const size_t limit = _limits.RequestBytes();
    if (connection.Read(limit) == TlsConnection::PROGRESS::FAILED) return false;
    if (!connection.RequestIsIn(limit)) return true;
    connection.Blocking(true);
    _ready(std::move(pending.connection));
    return false;
}

}  // namespace brimbo::server
