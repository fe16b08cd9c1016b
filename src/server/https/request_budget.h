#pragma once

#include <openssl/types.h>

#include <cstdint>
#include <optional>

#include "server/https/deadline_timer.h"

namespace brimbo::server {

class TlsConnection;

/// The time and the bytes that one request may take while a worker serves it, from its first byte to the last of its
/// answer, which a client that stops reading would otherwise hold the worker with. The worker hands it down: the
/// connection's TLS counts the records that come against it, and the handler learns the peer from it.
class RequestBudget {
public:
    /// Without a `size` the request may take any number of bytes.
    RequestBudget(DeadlineTimer& timer, TlsConnection& connection, DeadlineTimer::Clock::time_point deadline,
                  std::optional<size_t> size);
    ~RequestBudget();
    RequestBudget(const RequestBudget&) = delete;
    RequestBudget& operator=(const RequestBudget&) = delete;

    /// The budget of the request that this TLS connection is serving, if it is serving one.
    static RequestBudget* Of(const SSL& tls);

    /// Bytes that came for the request; too many cut the connection.
    void Record(size_t bytes);
    /// The IPv4 address of the request's connection.
    uint32_t Peer() const;

private:
    DeadlineTimer& _timer;
    TlsConnection& _connection;
    DeadlineTimer::Handle _deadline;
    std::optional<size_t> _size;
    size_t _bytes = 0;
};

}  // namespace brimbo::server
