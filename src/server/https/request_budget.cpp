#include "server/https/request_budget.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

#include <chrono>
#include <optional>

#include "server/https/https_server.h"

namespace brimbo::server::RequestBudget {
namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t MAX_BYTES = 2 * HttpsServer::MAX_BODY_BYTES;
constexpr std::chrono::seconds MAX_TIME{10};

struct Spent {
    Clock::time_point since = Clock::now();
    size_t bytes = 0;
    bool anySize = false;
};

// Since the server last spoke on this thread's connection.
thread_local std::optional<Spent> spent;

// With a reset when the library closes the socket, or a peer that is still sending would hang.
void Cut(int socket) {
    const linger none{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &none, sizeof none);
    shutdown(socket, SHUT_RDWR);
}

void OnRecord(int outgoing, int, int kind, const void* data, size_t size, SSL* connection, void*) {
    if (kind != SSL3_RT_HEADER || size != SSL3_RT_HEADER_LENGTH) return;
    if (outgoing) return spent.reset();
    if (!spent || SSL_in_init(connection)) spent.emplace();
    // A record's header ends with its length.
    const auto* header = static_cast<const unsigned char*>(data);
    spent->bytes += header[size - 2] << 8 | header[size - 1];
    if ((spent->bytes > MAX_BYTES && !spent->anySize) || Clock::now() - spent->since > MAX_TIME) {
        Cut(SSL_get_fd(connection));
    }
}

}  // namespace

void Enforce(SSL_CTX& context) {
    SSL_CTX_set_msg_callback(&context, OnRecord);
}

void WaiveSize() {
    if (spent) spent->anySize = true;
}

}  // namespace brimbo::server::RequestBudget
