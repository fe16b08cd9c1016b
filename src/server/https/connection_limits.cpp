#include "server/https/connection_limits.h"

#include <openssl/ssl.h>

#include "server/https/tls_connection.h"

namespace brimbo::server {
ConnectionLimits::ConnectionLimits(const HttpsLimits& limits) : _limits(limits) {}

// A body of a declared length is stored only up to the limit, and its sender should hear why it was refused; only a
// body in chunks, which the HTTP library reads as it comes, is bounded by the bytes beneath it. The loop has read the
// head whole.
RequestBudget ConnectionLimits::Open(TlsConnection& connection, Clock::time_point began) {
    const bool bounded = connection.request == REQUEST::CHUNKED;
    const std::optional<size_t> size = bounded ? std::optional(_limits.RequestBytes()) : std::nullopt;
    return {_timer, connection, began + _limits.request, size};
}

}  // namespace brimbo::server
