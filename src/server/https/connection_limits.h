#pragma once

#include <openssl/types.h>

#include <chrono>
#include <functional>

#include "server/https/address_quota.h"
#include "server/https/deadline_timer.h"

namespace brimbo::server {

/// What strangers can make the HTTPS server hold. The defaults suit a server on the internet.
struct HttpsLimits {
    /// Connections served at once; more wait for a worker.
    size_t workers = 128;
    /// From one IPv4 address, from their accept: those shaking hands and those waiting for a worker included.
    size_t connectionsPerAddress = 16;
    /// Handshakes under way at once, from all addresses; past it the oldest makes way for a newcomer.
    size_t handshakesAtOnce = 1024;
    /// From the connection's accept to its handshake's end and the first bytes of a request.
    std::chrono::milliseconds handshake{10'000};
    /// From a request's first byte to its last. A game gives up on the whole exchange sooner than this.
    std::chrono::milliseconds request{15'000};
    size_t requestsPerConnection = 100;
    /// A request's body; with its headers it may take twice this.
    size_t bodyBytes = size_t{64} * 1024;
};

/// The HTTP library stores header lines of any length and number, and waits for each read as long as bytes trickle
/// in. This watches the TLS beneath it, and cuts a connection that takes too long over a request or sends too large a
/// one.
class ConnectionLimits {
public:
    using Clock = DeadlineTimer::Clock;

    ConnectionLimits(SSL_CTX& context, const HttpsLimits& limits);

    /// Runs serve, which must serve this connection, which has shaken hands, on this thread to its end.
    void Serve(SSL& tls, int socket, uint32_t peer, const std::function<void()>& serve);

    /// This thread's request has been read to its end, and what follows on the connection is another one.
    static void RequestRead();
    /// The IPv4 address of this thread's connection.
    static uint32_t Peer();
    /// Lets this thread's request run to any size, for a body that is read only to be thrown away. The time limit
    /// stays.
    static void WaiveSize();

    struct Connection;

private:
    const HttpsLimits _limits;
    DeadlineTimer _timer;
};

}  // namespace brimbo::server
