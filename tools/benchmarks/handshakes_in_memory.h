#pragma once

namespace brimbo {

/// What the server's TLS costs with no socket beneath it: the time of one core for each handshake that the server's own
/// context makes with a client in the same thread, the two passing their records in memory.
struct InMemoryHandshakes {
    double serverMicroseconds = 0;  // the server's side alone, from SSL_new to SSL_free
    double keyMicroseconds = 0;     // of the fresh X25519 key that each one makes, as the TLS library makes it
};

/// Shakes hands for about this long.
InMemoryHandshakes MeasureInMemory(double seconds);

}  // namespace brimbo
