#pragma once

#include <poll.h>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "server/https/connection_limits.h"
#include "server/https/tls_connection.h"

namespace brimbo::server {

/// Accepts connections and shakes hands with them, all on one thread, so that however slowly strangers send their
/// handshakes they hold no worker. A connection is handed on once it has shaken hands and the first bytes of a
/// request have come. One that has not by the handshake deadline from its accept is cut.
class Handshakes {
public:
    /// Called on this object's thread.
    using Ready = std::function<void(std::shared_ptr<TlsConnection>)>;

    /// `listener` is a listening socket, which this makes non-blocking. The quota must outlive every connection.
    Handshakes(int listener, SSL_CTX& context, const HttpsLimits& limits, AddressQuota& quota, Ready ready);
    ~Handshakes();

private:
    struct Pending {
        std::unique_ptr<TlsConnection> connection;
        bool shaken = false;
        bool woke = true;
    };

    void Run(const std::stop_token& stop);
    void Watch(std::vector<pollfd>& watched) const;
    void AcceptAll();
    void Admit(std::unique_ptr<TlsConnection> connection);
    bool Keep(Pending& pending);
    bool Advance(Pending& pending);

    int _listener;
    SSL_CTX& _context;
    const HttpsLimits _limits;
    AddressQuota& _quota;
    Ready _ready;
    std::vector<Pending> _pending;  // oldest first
    std::jthread _thread;           // last, so that it stops first
};

}  // namespace brimbo::server
