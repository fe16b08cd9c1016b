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
    /// Connections shaking hands, sending a request or idle between two, from all addresses; past it the oldest makes
    /// way for a newcomer.
    size_t waitingConnections = 1024;
    /// From the connection's accept to its handshake's end and the first byte of a request.
    std::chrono::milliseconds handshake{10'000};
    /// From a request's first byte to its last. A game gives up on the whole exchange sooner than this.
    std::chrono::milliseconds request{15'000};
    size_t requestsPerConnection = 100;
    /// A request's body; with its headers it may take twice this.
    size_t bodyBytes = size_t{64} * 1024;
};

/// The HTTP library stores header lines of any length and number, and waits for each read as long as bytes trickle
/// in. Where a worker reads on past what the connection loop read, as for a body in chunks, this watches the TLS
/// beneath it, and cuts a connection that takes too long over its request or sends too large a one.
class ConnectionLimits {
public:
    using Clock = DeadlineTimer::Clock;

    ConnectionLimits(SSL_CTX& context, const HttpsLimits& limits);

    /// Runs serve, which must serve one request of this connection on this thread. The request began at `began`, and
    /// `bytes` of it have been read.
    void Serve(int socket, uint32_t peer, Clock::time_point began, size_t bytes, const std::function<void()>& serve);

    /// This thread's request has been read to its end.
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
