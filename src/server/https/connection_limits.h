#pragma once

#include <openssl/types.h>

#include <chrono>

#include "server/https/deadline_timer.h"
#include "server/https/request_budget.h"

namespace brimbo::server {

class TlsConnection;

/// What strangers can make the HTTPS server hold or do, each with the reason for its value. The defaults suit a small
/// server on the internet.
struct HttpsLimits {
    /// Connections served at once, more waiting for one: a fixed pool of workers, each held only by a whole request.
    size_t workers = 128;
    /// Threads that accept, shake hands and read requests, each about a core's worth of handshakes: a stranger who
    /// churns handshakes must spend them all before an honest player waits. Two suit a server of a few cores.
    size_t loops = 2;
    /// From one IPv4 address, from their accept: those shaking hands and those waiting for a worker included. Players
    /// behind one address (a household, a café) hold about two each.
    size_t connectionsPerAddress = 16;
    /// Connections shaking hands, sending a request or idle between two, from all addresses and shared among the
    /// loops; past it the oldest makes way for a newcomer, the oldest being the likeliest to be trickled.
    size_t waitingConnections = 1024;
    /// From the connection's accept to its handshake's end and the first byte of a request: a phone on a poor network
    /// shakes hands within a few seconds.
    std::chrono::milliseconds handshake{10'000};
    /// From a request's first byte to its last. A game gives up on the whole exchange sooner than this.
    std::chrono::milliseconds request{15'000};
    /// Then the connection is closed, so that no client holds one for ever; a game's burst of calls is shorter.
    size_t requestsPerConnection = 100;
    /// A request's body: the game's largest, a full save, is about a sixth of it.
    size_t bodyBytes = size_t{64} * 1024;
    /// How long a served connection may wait in the loop for its next request: a keep-alive idle time-out, longer than
    /// the game takes between the calls of one step.
    std::chrono::milliseconds keepAlive{1'000};
    /// How long a worker keeps a connection for a call that follows at once, before it goes back to the loop: as long
    /// as a client on a nearby network takes to send it.
    std::chrono::milliseconds nextRequestWait{2};
    /// For each read and write of a worker within a request, which has its deadline besides.
    std::chrono::milliseconds readPatience{5'000};
    /// After a connection's last answer, how long the server still reads what the client sends, and lets it go, before
    /// it closes: a client still sending a body that was refused hears the answer rather than a reset. As long as the
    /// loopback's client takes to send a few megabytes, and a slow one a body of the limit.
    std::chrono::milliseconds lingering{5'000};
    /// A request's path: the HTTP library matches routes with std::regex, which recurses once for each character.
    size_t pathBytes = 128;

    /// A request's headers and body together: its headers may take as much as the body.
    size_t RequestBytes() const { return 2 * bodyBytes; }
};

/// The HTTP library stores header lines of any length and number, and waits for each read as long as bytes trickle
/// in. Where a worker reads on past what the connection loop read, as for a body in chunks, this watches the TLS
/// beneath it, and cuts a connection that takes too long over its request or sends too large a one.
class ConnectionLimits {
public:
    using Clock = DeadlineTimer::Clock;

    explicit ConnectionLimits(const HttpsLimits& limits);

    /// The budget of the request that the connection's inbox begins, whose first byte came at `began`, for as long as
    /// a worker serves it.
    RequestBudget Open(TlsConnection& connection, Clock::time_point began);

private:
    const HttpsLimits _limits;
    DeadlineTimer _timer;
};

}  // namespace brimbo::server
