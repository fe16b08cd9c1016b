#include "server/https/connection_limits.h"

#include <openssl/ssl.h>

#include <optional>

namespace brimbo::server {
namespace {

enum class STAGE { WAITING, REQUEST };

}  // namespace

thread_local ConnectionLimits::Connection* current = nullptr;

// Lives on the thread that serves it, from its handover to its close.
struct ConnectionLimits::Connection {
    ConnectionLimits& limits;
    int socket = -1;
    uint32_t peer = 0;
    STAGE stage = STAGE::WAITING;
    std::optional<DeadlineTimer::Handle> deadline;
    size_t bytes = 0;
    bool anySize = false;

    ~Connection() {
        current = nullptr;
        Disarm();
    }

    // Every successful read of the socket.
    void Received() {
        if (stage != STAGE::WAITING) return;
        stage = STAGE::REQUEST;
        bytes = 0;
        anySize = false;
        Disarm();
        deadline = limits._timer.Arm(socket, Clock::now() + limits._limits.request);
    }

    void Record(size_t size) {
        bytes += size;
        if (bytes > 2 * limits._limits.bodyBytes && !anySize) DeadlineTimer::Cut(socket);
    }

    void Wait() {
        Disarm();
        stage = STAGE::WAITING;
    }

    void Disarm() {
        if (deadline) limits._timer.Disarm(*deadline);
        deadline.reset();
    }
};

namespace {

long OnSocket(BIO*, int operation, const char*, size_t, int, long, int result, size_t* processed) {
    if (current && operation == (BIO_CB_READ | BIO_CB_RETURN) && result > 0 && *processed > 0) current->Received();
    return result;
}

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

void ConnectionLimits::Serve(SSL& tls, int socket, uint32_t peer, const std::function<void()>& serve) {
    Connection connection{*this, socket, peer};
    BIO_set_callback_ex(SSL_get_rbio(&tls), OnSocket);
    current = &connection;
    serve();
}

void ConnectionLimits::RequestRead() {
    if (current) current->Wait();
}

uint32_t ConnectionLimits::Peer() {
    return current ? current->peer : 0;
}

void ConnectionLimits::WaiveSize() {
    if (current) current->anySize = true;
}

}  // namespace brimbo::server
