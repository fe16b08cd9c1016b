#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brimbo::server {

enum class HTTP_STATUS {
    OK = 200,
    BAD_REQUEST = 400,
    UNAUTHORIZED = 401,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    METHOD_NOT_ALLOWED = 405,
    PRECONDITION_FAILED = 412,
    PAYLOAD_TOO_LARGE = 413,
    UNSUPPORTED_MEDIA_TYPE = 415,
    TOO_MANY_REQUESTS = 429,
    INTERNAL_SERVER_ERROR = 500,
    SERVICE_UNAVAILABLE = 503,
};

/// The views last as long as the call that is given them.
struct PostRequest {
    std::string_view path;
    std::string_view authorization;
    std::string_view body;  // as it was sent, never parsed as a form
    uint32_t peer = 0;      // the client's IPv4 address as its connection was accepted, 127.0.0.1 being 0x7F000001
};

struct Reply {
    HTTP_STATUS status = HTTP_STATUS::OK;
    std::string body;
    const char* contentType = "text/plain";
    /// Sent as Retry-After, for a refusal that waiting will end.
    std::optional<int64_t> retryAfterSeconds = {};
};

}  // namespace brimbo::server
