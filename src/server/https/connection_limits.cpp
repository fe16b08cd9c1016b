#include "server/https/connection_limits.h"

#include <openssl/ssl.h>

#include <optional>

namespace brimbo::server {
thread_local ConnectionLimits::Connection* current = nullptr;

// Lives on the thread that serves it, for one request.
struct ConnectionLimits::Connection {
    ConnectionLimits& limits;
    int socket = -1;
    uint32_t peer = 0;
    size_t bytes = 0;
    std::optional<DeadlineTimer::Handle> deadline;
    bool anySize = false;

    ~Connection() {
        current = nullptr;
        Disarm();
    }

    void Record(size_t size) {
        bytes += size;
        if (bytes > 2 * limits._limits.bodyBytes && !anySize) DeadlineTimer::Cut(socket);
    }

    void Disarm() {
        if (deadline) limits._timer.Disarm(*deadline);
        deadline.reset();
    }
};

namespace {

void OnRecord(int outgoing, int, int kind, const void* data, size_t size, SSL*, void*) {
    if (!current || outgoing || kind != SSL3_RT_HEADER || size != SSL3_RT_HEADER_LENGTH) return;
    // A record's header ends with its length.
    const auto* header = static_cast<const unsigned char*>(data);
    current->Record(header[size - 2] << 8 | header[size - 1]);
}

}  // namespace

ConnectionLimits::ConnectionLimits(SSL_CTX& context, const HttpsLimits& limits) : _limits(limits) {
    SSL_CTX_set_msg_callback(&context, OnRecord);
}

void ConnectionLimits::Serve(int socket, uint32_t peer, Clock::time_point began, size_t bytes,
                             const std::function<void()>& serve) {
    Connection connection{*this, socket, peer, bytes};
    connection.deadline = _timer.Arm(socket, began + _limits.request);
    current = &connection;
    serve();
}

void ConnectionLimits::RequestRead() {
    if (current) current->Disarm();
}

uint32_t ConnectionLimits::Peer() {
    return current ? current->peer : 0;
}

void ConnectionLimits::WaiveSize() {
    if (current) current->anySize = true;
}

}  // namespace brimbo::server
