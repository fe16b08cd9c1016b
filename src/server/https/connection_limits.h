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
    /// From one IPv4 address, the waiting ones included.
    size_t connectionsPerAddress = 16;
    /// From the connection's accept, waiting for a thread included.
    std::chrono::milliseconds handshake{10'000};
    /// From a request's first byte to its last. A game gives up on the whole exchange sooner than this.
    std::chrono::milliseconds request{15'000};
    size_t requestsPerConnection = 100;
    /// A request's body; with its headers it may take twice this.
    size_t bodyBytes = size_t{64} * 1024;
};

/// The HTTP library stores header lines of any length and number, and waits for each read as long as bytes trickle
/// in. This watches the TLS beneath it, and cuts a connection that takes too long over its handshake or a request,
/// sends too large a request, or comes from an address that holds its share already.
class ConnectionLimits {
public:
    using Clock = DeadlineTimer::Clock;

    ConnectionLimits(SSL_CTX& context, const HttpsLimits& limits);

    /// Runs serve, which must serve one connection on this thread from its handshake to its end.
    void Serve(Clock::time_point accepted, const std::function<void()>& serve);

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
    AddressQuota _quota;
    DeadlineTimer _timer;
};

}  // namespace brimbo::server
