#include "server/https/connection_limits.h"

#include <openssl/ssl.h>

#include "server/https/tls_connection.h"

namespace brimbo::server {
namespace {

void OnRecord(int outgoing, int, int kind, const void* data, size_t size, SSL* tls, void*) {
    if (outgoing || kind != SSL3_RT_HEADER || size != SSL3_RT_HEADER_LENGTH) return;
    RequestBudget* budget = RequestBudget::Of(*tls);
    if (!budget) return;
    // A record's header ends with its length.
    const auto* header = static_cast<const unsigned char*>(data);
    budget->Record(header[size - 2] << 8 | header[size - 1]);
}

}  // namespace

ConnectionLimits::ConnectionLimits(SSL_CTX& context, const HttpsLimits& limits) : _limits(limits) {
    SSL_CTX_set_msg_callback(&context, OnRecord);
}

// A body of a declared length is stored only up to the limit, and its sender should hear why it was refused; only
// what the HTTP library reads as it comes, chunks and headers, is bounded by the bytes beneath it.
RequestBudget ConnectionLimits::Open(TlsConnection& connection, Clock::time_point began) {
    const bool bounded = connection.request == REQUEST::CHUNKED || connection.request == REQUEST::HEAD_TOO_LARGE;
    const std::optional<size_t> size = bounded ? std::optional(_limits.RequestBytes()) : std::nullopt;
    return {_timer, connection, began + _limits.request, size};
}

}  // namespace brimbo::server
