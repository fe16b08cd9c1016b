#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace brimbo {

inline constexpr const char* FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";
inline constexpr std::chrono::milliseconds DEFAULT_HTTP_TIMEOUT{15000};

/// Why there is no response. The numbers appear in error texts.
enum class HTTP_FAILURE {
    NONE = 0,
    NAME_RESOLUTION = 1,
    CONNECT = 2,
    RECEIVE = 3,
    SEND = 4,
    CANCELLED = 6,
    PROTOCOL = 7,
    CONNECTION_CLOSED = 8,
    TRUST = 9,
    SECURE_CHANNEL = 10,
    SERVER_PROTOCOL_VIOLATION = 11,
    TIME_OUT = 14,
    UNCLASSIFIED = 16,
    TOO_LONG = 17,
};

struct HttpRequest {
    std::string url;
    std::optional<std::string> body{};  // with one it is a POST, without a GET
    std::string contentType = FORM_CONTENT_TYPE;
    std::string authorization{};
    std::chrono::milliseconds timeout = DEFAULT_HTTP_TIMEOUT;  // for the whole exchange

    /// Certificates and host names are always checked: against this PEM text alone, or the system's when it is empty.
    std::string trustedCertificate{};

    /// A public page may be plain HTTP and may redirect. Anything else is HTTPS to exactly this address.
    bool publicPage = false;

    /// The IPv4 address to send from, one of this machine's; empty lets the system choose.
    std::string sourceAddress{};
};

struct HttpResponse {
    HTTP_FAILURE failure = HTTP_FAILURE::NONE;
    std::string failureMessage;
    bool requestSent = false;  // then the server may have acted, even on a failure
    int status = 0;
    std::string body;
    std::optional<int64_t> retryAfterSeconds;  ///< from the Retry-After header

    bool Succeeded() const { return failure == HTTP_FAILURE::NONE && status / 100 == 2; }

    /// The failure's message, or the status.
    std::string ErrorText() const;
};

/// A blocking client that keeps its connection between requests. For one thread at a time, never the main one.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    /// A stop request ends the wait at once.
    HttpResponse Send(const HttpRequest& request, const std::stop_token& stop = {});

private:
    struct Handles;
    std::unique_ptr<Handles> _handles;
};

/// "NotFound" for 404. Empty for a status that is not standard.
std::string_view HttpStatusName(int status);

/// "a=1&b=x%20y"
std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace brimbo
