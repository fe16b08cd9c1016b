/*
 * Runs one HTTP exchange at a time on a pair of libcurl handles that live as long as the client.
 * Send sets all options on the easy handle, lets Perform drive it through the multi handle until
 * it ends or a stop is requested, and translates the outcome into an HttpResponse. It then resets
 * the easy handle, so no option leaks into the next request, while open connections stay with the
 * multi handle for reuse.
 */
#include "online/http/http_client.h"

#include <curl/curl.h>

#include <array>
#include <map>
#include <stdexcept>

#include "base/owned.h"
#include "base/text.h"

namespace brimbo {
namespace {

// 4 << 20 is 4,194,304 bytes: a body of exactly that size passes, and one byte more fails the
// request.
constexpr size_t MAX_RESPONSE_BYTES = size_t{4} << 20;
constexpr long MAX_REDIRECTS = 5;
// Only an upper bound for one wait: socket activity, libcurl's own timers and a wake-up end it
// sooner.
constexpr int LONGEST_POLL_MS = 1000;

using HeaderList = Owned<curl_slist, curl_slist_free_all>;

// RFC 9110's Retry-After in delta-seconds; a date, which no server of ours sends, reads as none.
std::optional<int64_t> RetryAfterOf(CURL* easy) {
    curl_header* header = nullptr;
    // Index 0 takes the first header of that name, and -1 the last response when redirects
    // produced several.
    if (curl_easy_header(easy, "Retry-After", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
    return Text::Parse<int64_t>(header->value);
}

HTTP_FAILURE FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_OK: return HTTP_FAILURE::NONE;
        case CURLE_COULDNT_RESOLVE_HOST: return HTTP_FAILURE::NAME_RESOLUTION;
        case CURLE_COULDNT_CONNECT: return HTTP_FAILURE::CONNECT;
        case CURLE_RECV_ERROR: return HTTP_FAILURE::RECEIVE;
        case CURLE_SEND_ERROR: return HTTP_FAILURE::SEND;
        // No callback here aborts a transfer; Perform returns this code itself when a transfer has
        // no result.
        case CURLE_ABORTED_BY_CALLBACK: return HTTP_FAILURE::CANCELLED;
        case CURLE_UNSUPPORTED_PROTOCOL: return HTTP_FAILURE::PROTOCOL;
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return HTTP_FAILURE::CONNECTION_CLOSED;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE: return HTTP_FAILURE::TRUST;
        case CURLE_SSL_CONNECT_ERROR: return HTTP_FAILURE::SECURE_CHANNEL;
        case CURLE_WEIRD_SERVER_REPLY: return HTTP_FAILURE::SERVER_PROTOCOL_VIOLATION;
        case CURLE_OPERATION_TIMEDOUT: return HTTP_FAILURE::TIME_OUT;
        // Collect causes this one by refusing data beyond MAX_RESPONSE_BYTES.
        case CURLE_WRITE_ERROR: return HTTP_FAILURE::TOO_LONG;
        default: return HTTP_FAILURE::UNCLASSIFIED;
    }
}

// libcurl calls this for each piece of the body, with an element size that is always 1. Returning
// anything but the piece's size aborts the transfer with CURLE_WRITE_ERROR, so the 0 is what
// enforces the limit.
size_t Collect(char* data, size_t, size_t size, void* body) {
    return static_cast<std::string*>(body)->append(data, size).size() <= MAX_RESPONSE_BYTES ? size : 0;
}

HeaderList HeadersOf(const HttpRequest& request) {
    // A header name with no value removes the header. Otherwise libcurl may announce a larger POST
    // with Expect: 100-continue and wait for the server's consent before it sends the body.
    HeaderList headers(curl_slist_append(nullptr, "Expect:"));
    // Appending to a list that is not empty returns the same head, so the result need not be
    // stored.
    if (headers && request.body) curl_slist_append(headers.get(), ("Content-Type: " + request.contentType).c_str());
    if (headers && !request.authorization.empty()) {
        curl_slist_append(headers.get(), ("Authorization: " + request.authorization).c_str());
    }
    return headers;
}

// The request must outlive the transfer, because libcurl keeps a pointer to the body instead of
// copying it.
void SetTarget(CURL* easy, const HttpRequest& request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, request.publicPage ? "http,https" : "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.publicPage ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Covers connecting, redirects and reading together. To libcurl, zero means no limit at all.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Keeps libcurl from using signals for time-outs, which would affect the whole process when
    // called from a worker thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise neither a time-out nor a stop returns before a slow name server has answered.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // Matches need a direct route to the server anyway, and a proxy could not reach the one inside the game.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // The prefix makes libcurl read the rest as an address or host name, never as the name of a
    // network interface.
    const std::string source = "host!" + request.sourceAddress;
    curl_easy_setopt(easy, CURLOPT_INTERFACE, request.sourceAddress.empty() ? nullptr : source.c_str());
    if (request.body) {
        // Setting the body also turns the request into a POST. The explicit size lets the body
        // contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    }
}

void TrustOnly(CURL* easy, std::string certificate) {
    // The copy flag is needed because the certificate text is a local that ends with this
    // function, before the transfer starts.
    curl_blob blob{certificate.data(), certificate.size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    // Clears the default certificate file and directory, so that nothing but the blob is left to
    // vouch for a server.
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

long Info(CURL* easy, CURLINFO what) {
    long value = 0;
    curl_easy_getinfo(easy, what, &value);
    return value;
}

// The multi interface, because only it can be woken from another thread.
CURLcode Perform(CURLM* multi, CURL* easy, const std::stop_token& stop) {
    // If a stop was requested already, the callback runs right here. A wake-up that comes between
    // the loop's check and its poll is remembered and ends that poll at once, so a stop is not
    // missed. The callback's destructor waits for a call in progress, so the multi handle is not
    // touched after this function returns.
    const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
    curl_multi_add_handle(multi, easy);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi, nullptr, 0, LONGEST_POLL_MS, nullptr);
    }
    int unread = 0;
    const CURLMsg* done = curl_multi_info_read(multi, &unread);
    // A transfer that finished just as the stop came still has its message and keeps its real
    // result. Without a message the loop was left early, which counts as cancelled.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    // Removing the handle invalidates the message, so the result is copied out first.
    curl_multi_remove_handle(multi, easy);
    return result;
}

std::string Escape(const std::string& text) {
    const Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

}  // namespace

// Members are destroyed in reverse order, so the easy handle goes before the multi handle it has
// worked with. The error buffer lives here because libcurl writes to it during a transfer.
struct HttpClient::Handles {
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::array<char, CURL_ERROR_SIZE> error{};
};

HttpClient::HttpClient() {
    // Runs once per process, even if several threads make their first client together. The kept
    // result makes later constructors throw too if it failed.
    static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
    _handles = std::make_unique<Handles>();
    if (STARTED != CURLE_OK || !_handles->multi || !_handles->easy) throw std::runtime_error("libcurl could not start");
}

// Defined here because destroying the pointer needs the complete Handles type.
HttpClient::~HttpClient() = default;

HttpResponse HttpClient::Send(const HttpRequest& request, const std::stop_token& stop) {
    CURL* easy = _handles->easy.get();
    const HeaderList headers = HeadersOf(request);
    HttpResponse response;
    SetTarget(easy, request);
    if (!request.trustedCertificate.empty()) TrustOnly(easy, request.trustedCertificate);
    // libcurl may leave the buffer untouched on a failure, so an old message must not linger; an
    // empty one selects the generic text below.
    _handles->error.fill('\0');
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _handles->error.data());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = Perform(_handles->multi.get(), easy, stop);
    response.failure = FailureOf(result);
    // A refused connection leaves the size at 0 and yields false. A time-out while waiting for the
    // answer yields true, since the server may have acted by then.
    response.requestSent = Info(easy, CURLINFO_REQUEST_SIZE) > 0 && result != CURLE_SEND_ERROR;
    if (result == CURLE_OK) {
        response.status = static_cast<int>(Info(easy, CURLINFO_RESPONSE_CODE));
        response.retryAfterSeconds = RetryAfterOf(easy);
    } else {
        response.failureMessage = _handles->error[0] != '\0' ? _handles->error.data() : curl_easy_strerror(result);
        // Drops a partial body, so that a failed response never carries half an answer.
        response.body.clear();
    }
    // Must follow the reads of status and headers. It also drops the pointers to this call's
    // headers, body and response; without it, a GET after a POST would stay a POST and a pinned
    // certificate would carry over.
    curl_easy_reset(easy);
    return response;
}

std::string HttpResponse::ErrorText() const {
    return failure != HTTP_FAILURE::NONE ? failureMessage
                                         : "HTTP " + std::to_string(status) + " " + std::string(HttpStatusName(status));
}

std::string_view HttpStatusName(int status) {
    // clang-format off
    static const std::map<int, std::string_view> NAMES{
        {200, "OK"}, {201, "Created"}, {202, "Accepted"}, {203, "NonAuthoritativeInformation"}, {204, "NoContent"},
        {205, "ResetContent"}, {206, "PartialContent"}, {300, "MultipleChoices"}, {301, "MovedPermanently"},
        {302, "Found"}, {303, "SeeOther"}, {304, "NotModified"}, {307, "TemporaryRedirect"}, {308, "PermanentRedirect"},
        {400, "BadRequest"}, {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"}, {404, "NotFound"},
        {405, "MethodNotAllowed"}, {406, "NotAcceptable"}, {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"}, {409, "Conflict"}, {410, "Gone"}, {411, "LengthRequired"}, {412, "PreconditionFailed"},
        {413, "PayloadTooLarge"}, {414, "UriTooLong"}, {415, "UnsupportedMediaType"}, {416, "RangeNotSatisfiable"},
        {417, "ExpectationFailed"}, {426, "UpgradeRequired"}, {429, "TooManyRequests"}, {500, "InternalServerError"},
        {501, "NotImplemented"}, {502, "BadGateway"}, {503, "ServiceUnavailable"}, {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"}};
    // clang-format on
    const auto found = NAMES.find(status);
    return found == NAMES.end() ? "" : found->second;
}

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string form;
    // Names and values are both escaped, so an & or = inside one cannot split a field.
    for (const auto& [name, value] : fields) form += (form.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return form;
}

}  // namespace brimbo
