#include "server/https/connection_limits.h"

#include <openssl/ssl.h>

#include <optional>

#include "server/https/peer_address.h"

namespace brimbo::server {
namespace {

enum class STAGE { ACCEPTED, HANDSHAKE, WAITING, REQUEST };

}  // namespace

thread_local ConnectionLimits::Connection* current = nullptr;

// Lives on the thread that serves it, from accept to close.
struct ConnectionLimits::Connection {
    ConnectionLimits& limits;
    Clock::time_point accepted;
    STAGE stage = STAGE::ACCEPTED;
    int socket = -1;
    uint32_t peer = 0;
    std::optional<uint32_t> counted;
    std::optional<DeadlineTimer::Handle> deadline;
    size_t bytes = 0;
    bool anySize = false;

    ~Connection() {
        current = nullptr;
        Disarm();
        if (counted) limits._quota.Give(*counted);
    }

    void Begin(int descriptor) {
        stage = STAGE::HANDSHAKE;
        socket = descriptor;
        peer = PeerAddress(socket);
        if (limits._quota.Take(peer)) {
            counted = peer;
            Arm(accepted + limits._limits.handshake);
        } else {
            DeadlineTimer::Cut(socket);
        }
    }

    // Every successful read of the socket.
    void Received() {
        if (stage != STAGE::WAITING) return;
        stage = STAGE::REQUEST;
        bytes = 0;
        anySize = false;
        Arm(Clock::now() + limits._limits.request);
    }

    void Record(size_t size) {
        bytes += size;
        if (bytes > 2 * limits._limits.bodyBytes && !anySize) DeadlineTimer::Cut(socket);
    }

    void Wait() {
        Disarm();
        stage = STAGE::WAITING;
    }

    void Arm(Clock::time_point when) {
        Disarm();
        deadline = limits._timer.Arm(socket, when);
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

void OnStage(const SSL* connection, int where, int) {
    if (!current) return;
    if (where & SSL_CB_HANDSHAKE_START && current->stage == STAGE::ACCEPTED) {
        BIO_set_callback_ex(SSL_get_rbio(connection), OnSocket);
        current->Begin(SSL_get_fd(connection));
    } else if (where & SSL_CB_HANDSHAKE_DONE && current->stage == STAGE::HANDSHAKE) {
        current->Wait();
    }
}

void OnRecord(int outgoing, int, int kind, const void* data, size_t size, SSL*, void*) {
    if (!current || outgoing || kind != SSL3_RT_HEADER || size != SSL3_RT_HEADER_LENGTH) return;
    // A record's header ends with its length.
    const auto* header = static_cast<const unsigned char*>(data);
    current->Record(header[size - 2] << 8 | header[size - 1]);
}

}  // namespace

ConnectionLimits::ConnectionLimits(SSL_CTX& context, const HttpsLimits& limits)
    : _limits(limits), _quota(limits.connectionsPerAddress) {
    SSL_CTX_set_info_callback(&context, OnStage);
    SSL_CTX_set_msg_callback(&context, OnRecord);
}

void ConnectionLimits::Serve(Clock::time_point accepted, const std::function<void()>& serve) {
    Connection connection{*this, accepted};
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
