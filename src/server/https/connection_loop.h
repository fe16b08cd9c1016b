#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "server/https/connection_limits.h"
#include "server/https/readiness.h"
#include "server/https/spare_descriptor.h"
#include "server/https/tls_connection.h"

namespace brimbo::server {

/// Accepts connections, shakes hands with them and reads each of their requests whole, all on one thread that waits on
/// none of them, so that however slowly strangers send, they hold no worker. A connection is handed on with a request
/// in its inbox, and comes back for the next. One is cut when its handshake and first request are not in by the
/// handshake deadline from its accept, when a request is not in by the request deadline from its first byte, or when
/// it stays idle for the keep-alive time. One whose last answer has gone lingers a moment, reading what its client
/// still sends, before it closes. When the process runs out of descriptors the oldest of a loop that holds its
/// share makes way for a newcomer, and with none to give in any loop, the loop turns the backlog away and rests from
/// accepting for a moment. The kernel tells it
/// which connections are ready, and its deadlines are kept in order, so that an event costs the same however many
/// connections it holds.
class ConnectionLoop {
public:
    /// Called on this object's thread, with a request to serve.
    using Ready = std::function<void(std::shared_ptr<TlsConnection>)>;

    /// `listener` is a listening socket, which this makes non-blocking; several loops may share it, each accepting what
    /// it can, and count what they hold in `held`. It holds at most `limits.waitingConnections`. The quota and the
    /// count must outlive every connection.
    ConnectionLoop(int listener, SSL_CTX& context, const HttpsLimits& limits, AddressQuota& quota,
                   std::atomic<size_t>& held, Ready ready);
    ~ConnectionLoop();

    /// From a worker, once it has answered a request and the connection may serve another.
    void Return(std::shared_ptr<TlsConnection> connection);
    /// Closes every connection that it holds and any that comes back, and accepts no more.
    void Stop();

private:
    using Clock = TlsConnection::Clock;
    // Each connection's key in the readiness set, never used again once it goes, so that an event that was waiting
    // for a connection which has gone meanwhile finds nothing.
    using Key = uint64_t;

    struct Held {
        std::shared_ptr<TlsConnection> connection;
        bool shaken = false;
        bool writing = false;  // watched for room to write rather than for bytes to read
        Clock::time_point deadline;
    };
    using Holding = std::map<Key, Held>;  // by key, so oldest first

    void Run(const std::stop_token& stop);
    void Handle(Key key);
    void Listen();
    void AcceptAll();
    void Take(int socket, uint32_t peer);
    bool Recover(int error);
    bool HoldsItsShare() const;
    void RestFromAccepting(int error);
    void TakeReturned();
    void Admit(std::shared_ptr<TlsConnection> connection, bool shaken);
    void AdvanceFresh();
    void Advance(Holding::iterator held);
    void TakeUpAgain();
    bool Progress(Held& held);
    bool SendAnswer(TlsConnection& connection) const;
    bool Linger(TlsConnection& connection) const;
    void Rewatch(Holding::iterator held);
    void Expire(Clock::time_point now);
    void Drop(Holding::iterator held);

    int _listener;
    SSL_CTX& _context;
    const HttpsLimits _limits;
    AddressQuota& _quota;
    std::atomic<size_t>& _allHeld;  // by all the loops on the listener
    Ready _ready;
    int _wake;  // an eventfd that Return writes to
    Readiness _readiness;
    Holding _held;
    std::set<std::pair<Clock::time_point, Key>> _deadlines;  // of each that it holds, soonest first
    Key _nextKey;
    std::vector<Key> _fresh;  // admitted and not yet taken as far as they go
    std::set<Key> _again;     // whose turn ended with more that TLS has read ahead
    bool _listening = false;
    SpareDescriptor _spare;
    Clock::time_point _restUntil;  // from accepting
    Clock::time_point _warnAfter;  // of running out of descriptors again
    std::mutex _lock;
    bool _stopped = false;
    std::vector<std::shared_ptr<TlsConnection>> _returned;
    std::jthread _thread;  // last, so that it stops first
};

}  // namespace brimbo::server
