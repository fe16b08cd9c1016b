#include "server/https/connection_loop.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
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
// The keys of the listener and of the wake-up, below those of the connections.
constexpr uint64_t LISTENER = 0;
constexpr uint64_t WAKE = 1;
constexpr uint64_t FIRST_CONNECTION = 2;
// Events taken at one wait; more are told of at the next.
constexpr size_t EVENTS_AT_ONCE = 256;
// The records that one connection may read at each turn, so that none holds the loop from the others however small
// its records: an honest request comes in a few, and the largest in eight.
constexpr size_t TURN_RECORDS = 16;
// What a lingering connection may drop at each turn: as much as its turn's records could hold.
constexpr size_t LINGERING_BYTES = TURN_RECORDS * 16 * 1024;

Clock::time_point DeadlineOf(const TlsConnection& connection, const HttpsLimits& limits) {
    return connection.firstByte ? *connection.firstByte + limits.request : connection.idleUntil;
}

uint32_t EventsFor(bool writing) {
    return writing ? EPOLLOUT : EPOLLIN;
}

}  // namespace

ConnectionLoop::ConnectionLoop(int listener, SSL_CTX& context, const HttpsLimits& limits, AddressQuota& quota,
                               std::atomic<size_t>& held, Ready ready)
    : _listener(listener),
      _context(context),
      _limits(limits),
      _quota(quota),
      _allHeld(held),
      _ready(std::move(ready)),
      _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      _nextKey(FIRST_CONNECTION) {
    if (_wake < 0 || !_readiness.Watch(_wake, WAKE, EPOLLIN)) {
        const int error = errno;
        if (_wake >= 0) close(_wake);
        throw std::system_error(error, std::system_category(), "cannot make the connection loop");
    }
    _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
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
    _deadlines.clear();
    _allHeld -= _held.size();
    _held.clear();
}

void ConnectionLoop::Return(std::shared_ptr<TlsConnection> connection) {
    {
        const std::scoped_lock lock(_lock);
        if (_stopped) return;  // closed as it goes, outside the lock
        _returned.push_back(std::move(connection));
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof one);
}

// Deadlines first: a request whose last bytes come after its deadline is cut all the same.
void ConnectionLoop::Run(const std::stop_token& stop) {
    fcntl(_listener, F_SETFL, fcntl(_listener, F_GETFL) | O_NONBLOCK);
    std::array<epoll_event, EVENTS_AT_ONCE> events{};
    while (!stop.stop_requested()) {
        if (!_listening && Clock::now() >= _restUntil) Listen();
        const std::span<const epoll_event> ready = _readiness.Wait(events, _again.empty() ? TICK_MILLISECONDS : 0);
        Expire(Clock::now());
        for (const epoll_event& event : ready) Handle(event.data.u64);
        TakeUpAgain();
    }
}

void ConnectionLoop::Handle(Key key) {
    if (key == LISTENER) return AcceptAll();
    if (key == WAKE) return TakeReturned();
    const Holding::iterator held = _held.find(key);
    if (held != _held.end()) Advance(held);
}

// Every loop that shares the listener is woken for a newcomer, and the first to accept it takes it. Woken one at a time
// (EPOLLEXCLUSIVE), the loops shared the work less evenly still: one took three newcomers of four.
void ConnectionLoop::Listen() {
    _listening = _readiness.Watch(_listener, LISTENER, EPOLLIN);
}

// Every newcomer first, then each as far as it goes: shaking hands between two accepts would let eager clients keep the
// loop accepting while the connections that it holds wait.
void ConnectionLoop::AcceptAll() {
    for (;;) {
        uint32_t peer = 0;
        const int socket = AcceptWithPeer(_listener, peer);
        if (socket >= 0) {
            Take(socket, peer);
        } else if (!Recover(errno)) {
            return AdvanceFresh();
        }
    }
}

void ConnectionLoop::Take(int socket, uint32_t peer) {
    std::shared_ptr<TlsConnection> connection = TlsConnection::Accept(socket, peer, _context, _quota);
    if (!connection) return;
    connection->idleUntil = connection->Accepted() + _limits.handshake;
    Admit(std::move(connection), false);
}

// True when accepting may go on at once. With no descriptor left for a newcomer, the oldest connection that the loop
// holds makes way for it, as past the count of waiting connections. A loop that holds less than its share leaves the
// newcomers to one that holds more, which is woken for them too: its own oldest may be a player who has just come,
// while the other's is likelier a stranger's. Only when no loop holds any are they turned away.
bool ConnectionLoop::Recover(int error) {
    if (error == EAGAIN || error == EWOULDBLOCK) return false;
    if (error == ECONNABORTED || error == EINTR) return true;
    const bool outOfDescriptors = error == EMFILE || error == ENFILE;
    if (outOfDescriptors && HoldsItsShare()) {
        Drop(_held.begin());
        return true;
    }
    if (outOfDescriptors && _allHeld == 0) _spare.TurnAway(_listener, TURNED_AWAY_AT_MOST);
    RestFromAccepting(error);
    return false;
}

bool ConnectionLoop::HoldsItsShare() const {
    return !_held.empty() && _held.size() * std::max<size_t>(_limits.loops, 1) >= _allHeld;
}

// Rather than spin on a listener that stays readable: descriptors come free as connections end.
void ConnectionLoop::RestFromAccepting(int error) {
    const Clock::time_point now = Clock::now();
    _restUntil = now + ACCEPT_REST;
    _readiness.Forget(_listener);
    _listening = false;
    if (now < _warnAfter) return;
    _warnAfter = now + WARNING_INTERVAL;
    Log::Warning("cannot accept a connection ({}); resting a moment, and turning away those that wait if need be",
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
        // The rest of an answer has as long to go as a whole exchange.
        connection->idleUntil = Clock::now() + (connection->outbox.empty() ? _limits.keepAlive : _limits.request);
        connection->firstByte.reset();
        if (!connection->Inbox().empty()) connection->firstByte = Clock::now();
        Admit(std::move(connection), true);
    }
    AdvanceFresh();
}

// When too many are under way the oldest makes way: one that is old is the likeliest to be trickled. One that cannot be
// watched is closed.
void ConnectionLoop::Admit(std::shared_ptr<TlsConnection> connection, bool shaken) {
    if (_held.size() >= _limits.waitingConnections) Drop(_held.begin());
    const Key key = _nextKey++;
    if (!_readiness.Watch(connection->Socket(), key, EventsFor(false))) return;
    const Clock::time_point deadline = DeadlineOf(*connection, _limits);
    _held.emplace_hint(_held.end(), key, Held{std::move(connection), shaken, false, deadline});
    ++_allHeld;
    _deadlines.emplace(deadline, key);
    _fresh.push_back(key);
}

// Those just admitted, without waiting to be told: a hello has mostly come by the accept, and what came while a worker
// held a connection may have been read already. Some may have made way meanwhile.
void ConnectionLoop::AdvanceFresh() {
    for (const Key key : _fresh) Handle(key);
    _fresh.clear();
}

// One whose turn ended with records that TLS has read ahead goes on at the next round: the socket will not tell of
// them.
void ConnectionLoop::Advance(Holding::iterator held) {
    if (!Progress(held->second)) return Drop(held);
    const TlsConnection& connection = *held->second.connection;
    if (connection.TurnIsOver() && SSL_has_pending(&connection.Tls())) _again.insert(held->first);
    Rewatch(held);
}

// Each once, however often it was put off: one that came back for more each time would get more turns at each round.
void ConnectionLoop::TakeUpAgain() {
    std::set<Key> again;
    again.swap(_again);
    for (const Key key : again) Handle(key);
}

// False once the connection is handed on or has failed.
bool ConnectionLoop::Progress(Held& held) {
    TlsConnection& connection = *held.connection;
    connection.NewTurn(TURN_RECORDS);
    if (!held.shaken) {
        const TlsConnection::PROGRESS progress = connection.Shake();
        if (progress == TlsConnection::PROGRESS::FAILED) return false;
        held.shaken = progress == TlsConnection::PROGRESS::DONE;
        // The start of a request that came with the handshake's end has been read already, and the socket will not
        // tell of it again.
        if (!held.shaken) return true;
    }
    if (!connection.outbox.empty() && !SendAnswer(connection)) return false;
    if (!connection.outbox.empty()) return true;
    if (connection.closing) return Linger(connection);
    // A client that hangs up after a whole request still hears its answer.
    const size_t limit = _limits.RequestBytes();
    const bool ended = connection.Read(limit) == TlsConnection::PROGRESS::FAILED;
    if (ended && !(connection.HungUp() && connection.RequestIsIn(limit))) return false;
    if (!ended && !connection.RequestIsIn(limit)) return connection.Send() != TlsConnection::PROGRESS::FAILED;
    // A worker waits on the socket itself, and reads as it needs.
    _readiness.Forget(connection.Socket());
    connection.NewTurn(SIZE_MAX);
    _ready(std::move(held.connection));
    return false;
}

// False once the answer cannot be sent. Once it has gone, the client has the idle time to send its next request.
bool ConnectionLoop::SendAnswer(TlsConnection& connection) const {
    const TlsConnection::PROGRESS progress = connection.Send();
    if (progress == TlsConnection::PROGRESS::DONE) connection.idleUntil = Clock::now() + _limits.keepAlive;
    return progress != TlsConnection::PROGRESS::FAILED;
}

// A lingering close, as servers on the internet make one, bounded in time: false once the client has closed its side,
// or its socket has failed.
bool ConnectionLoop::Linger(TlsConnection& connection) const {
    if (!connection.Lingering()) {
        connection.idleUntil = Clock::now() + _limits.lingering;
        connection.firstByte.reset();
    }
    return connection.Linger(LINGERING_BYTES) == TlsConnection::PROGRESS::MORE;
}

// What it waits for changes only when TLS turns from reading to writing or back; its deadline, at a request's first
// byte.
void ConnectionLoop::Rewatch(Holding::iterator held) {
    const Key key = held->first;
    Held& each = held->second;
    const bool writing = each.connection->WantsToWrite();
    if (writing != each.writing && !_readiness.Change(each.connection->Socket(), key, EventsFor(writing))) {
        return Drop(held);
    }
    each.writing = writing;
    const Clock::time_point deadline = DeadlineOf(*each.connection, _limits);
    if (deadline == each.deadline) return;
    _deadlines.erase({each.deadline, key});
    _deadlines.emplace(deadline, key);
    each.deadline = deadline;
}

void ConnectionLoop::Expire(Clock::time_point now) {
    while (!_deadlines.empty() && _deadlines.begin()->first <= now) Drop(_held.find(_deadlines.begin()->second));
}

// Closing the socket takes it out of the readiness set.
void ConnectionLoop::Drop(Holding::iterator held) {
    _deadlines.erase({held->second.deadline, held->first});
    _held.erase(held);
    --_allHeld;
}

}  // namespace brimbo::server
