#pragma once

#include <poll.h>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/https/connection_limits.h"
#include "server/https/spare_descriptor.h"
#include "server/https/tls_connection.h"

namespace brimbo::server {

/// Accepts connections, shakes hands with them and reads each of their requests whole, all on one thread that waits on
/// none of them, so that however slowly strangers send, they hold no worker. A connection is handed on with a request
/// in its inbox, and comes back for the next. One is cut when its handshake and first request are not in by the
/// handshake deadline from its accept, when a request is not in by the request deadline from its first byte, or when
/// it stays idle for the keep-alive time. When the process runs out of descriptors the oldest makes way for a newcomer,
/// and with none to give, the loop turns the backlog away and rests from accepting for a moment.
class ConnectionLoop {
public:
    /// Called on this object's thread, with a request to serve.
    using Ready = std::function<void(std::shared_ptr<TlsConnection>)>;

    /// `listener` is a listening socket, which this makes non-blocking; several loops may share it, each accepting what
    /// it can. It holds at most `limits.waitingConnections`. The quota must outlive every connection.
    ConnectionLoop(int listener, SSL_CTX& context, const HttpsLimits& limits, AddressQuota& quota, Ready ready);
    ~ConnectionLoop();

    /// From a worker, once it has answered a request and the connection may serve another.
    void Return(std::shared_ptr<TlsConnection> connection);
    /// Closes every connection that it holds and any that comes back, and accepts no more.
    void Stop();

private:
    struct Pending {
        std::shared_ptr<TlsConnection> connection;
        bool shaken = false;
        bool woke = true;
    };

    void Run(const std::stop_token& stop);
    void Watch(std::vector<pollfd>& watched) const;
    void AcceptAll();
    void Take(int socket, uint32_t peer);
    bool Recover(int error);
    void RestFromAccepting(int error);
    void TakeReturned();
    void Admit(Pending pending);
    bool Keep(Pending& pending);
    bool Advance(Pending& pending);

    int _listener;
    SSL_CTX& _context;
    const HttpsLimits _limits;
    AddressQuota& _quota;
    Ready _ready;
    int _wake;                      // an eventfd that Return writes to
    std::vector<Pending> _pending;  // oldest first
    SpareDescriptor _spare;
    TlsConnection::Clock::time_point _restUntil;  // from accepting
    TlsConnection::Clock::time_point _warnAfter;  // of running out of descriptors again
    std::mutex _lock;
    bool _stopped = false;
    std::vector<std::shared_ptr<TlsConnection>> _returned;
    std::jthread _thread;  // last, so that it stops first
};

}  // namespace brimbo::server
