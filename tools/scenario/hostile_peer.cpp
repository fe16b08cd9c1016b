#include "scenario/hostile_peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "base/text.h"

namespace brimbo {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Address(const std::string& host, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) throw std::invalid_argument("not IPv4: " + host);
    return address;
}

// A connection that the server accepted and cut before connect returned, as it cuts one over an address's share, is
// made all the same: it reads as cut.
bool Connected(int socket, const sockaddr_in& target) {
    return connect(socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0 || errno == EPIPE ||
           errno == ECONNRESET;
}

// A server whose backlog is full takes its time over a connect: this gives up after a few seconds rather than minutes.
void BoundSends(int socket, int seconds) {
    const timeval wait{.tv_sec = seconds, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
}

int Connect(const std::string& from, int port) {
    constexpr int CONNECT_SECONDS = 3;
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in source = Address(from, 0);
    const sockaddr_in target = Address("127.0.0.1", port);
    if (socket >= 0) BoundSends(socket, CONNECT_SECONDS);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        !Connected(socket, target)) {
        const int error = errno;
        if (socket >= 0) close(socket);
        throw std::system_error(error, std::system_category(), "cannot connect from " + from);
    }
    BoundSends(socket, 0);
    return socket;
}

// Until the socket can be read, or the deadline passes. A deadline that has passed still looks once.
bool Readable(int socket, Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd waiting{.fd = socket, .events = POLLIN};
    return poll(&waiting, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) == 1;
}

// With a key share that the server takes at once, as a game's own TLS sends, whatever this machine's settings prefer:
// each hello then costs the server its whole key exchange.
Owned<SSL_CTX, SSL_CTX_free> ClientContext() {
    Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
    SSL_CTX_set1_groups_list(context.get(), "X25519:P-256");
    return context;
}

constexpr std::string_view HEADERS_END = "\r\n\r\n";
constexpr std::string_view LENGTH = "\r\ncontent-length:";

bool IsWholeAnswer(const std::string& received) {
    const size_t end = received.find(HEADERS_END);
    if (end == std::string::npos) return false;
    const std::string headers = Text::ToLower(received.substr(0, end + 2));
    const size_t length = headers.find(LENGTH);
    const size_t body = length == std::string::npos ? 0 : std::stoul(headers.substr(length + LENGTH.size()));
    return received.size() >= end + HEADERS_END.size() + body;
}

// A socket that holds back what is written until it is uncorked, or for 200 ms at most.
void Cork(int socket, bool on) {
    const int value = on ? 1 : 0;
    setsockopt(socket, IPPROTO_TCP, TCP_CORK, &value, sizeof value);
}

}  // namespace

HostilePeer::HostilePeer(const std::string& from, int port)
    : _socket(Connect(from, port)), _context(ClientContext()), _tls(SSL_new(_context.get())) {
    SSL_set_fd(_tls.get(), _socket);
}

HostilePeer::~HostilePeer() {
    _tls.reset();
    close(_socket);
}

std::string HostilePeer::ClientHello() {
    const Owned<SSL_CTX, SSL_CTX_free> context = ClientContext();
    const Owned<SSL, SSL_free> tls(SSL_new(context.get()));
    BIO* const written = BIO_new(BIO_s_mem());
    SSL_set_bio(tls.get(), BIO_new(BIO_s_mem()), written);
    SSL_connect(tls.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(written, &data);
    return {data, static_cast<size_t>(size)};
}

bool HostilePeer::Handshake(Duration limit) {
    const timeval wait{.tv_sec = limit.count() / 1000, .tv_usec = limit.count() % 1000 * 1000};
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return SSL_connect(_tls.get()) == 1;
}

bool HostilePeer::HandshakeAndSend(std::string_view plain, Duration limit) {
    Cork(_socket, true);
    const bool sent = Handshake(limit) && SSL_write(_tls.get(), plain.data(), static_cast<int>(plain.size())) > 0;
    Cork(_socket, false);
    return sent;
}

// What `write` makes TLS send, kept rather than sent.
template <class Write>
std::string HostilePeer::Captured(Write write) {
    BIO* const socket = SSL_get_wbio(_tls.get());
    BIO_up_ref(socket);
    BIO* const sealed = BIO_new(BIO_s_mem());
    SSL_set0_wbio(_tls.get(), sealed);
    write(_tls.get());
    char* data = nullptr;
    const long size = BIO_get_mem_data(sealed, &data);
    std::string records(data, static_cast<size_t>(size));
    SSL_set0_wbio(_tls.get(), socket);
    return records;
}

std::string HostilePeer::Seal(std::string_view plain) {
    return Captured([plain](SSL* tls) { SSL_write(tls, plain.data(), static_cast<int>(plain.size())); });
}

std::string HostilePeer::KeyUpdates(size_t count) {
    return Captured([count](SSL* tls) {
        for (size_t i = 0; i < count; ++i) {
            SSL_key_update(tls, SSL_KEY_UPDATE_REQUESTED);
            SSL_do_handshake(tls);
        }
    });
}

bool HostilePeer::Send(std::string_view bytes) {
    return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

template <class More>
std::string HostilePeer::ReceiveWhile(Duration limit, More more) {
    const auto deadline = Clock::now() + limit;
    std::string received;
    char buffer[4096];
    while (more(received) && (SSL_pending(_tls.get()) > 0 || Readable(_socket, deadline))) {
        const int size = SSL_read(_tls.get(), buffer, sizeof buffer);
        if (size <= 0) break;
        received.append(buffer, static_cast<size_t>(size));
    }
    return received;
}

std::string HostilePeer::Receive(Duration limit, std::string_view until) {
    return ReceiveWhile(limit,
                        [until](const std::string& received) { return until.empty() || !received.ends_with(until); });
}

std::string HostilePeer::ReceiveAnswer(Duration limit) {
    return ReceiveWhile(limit, [](const std::string& received) { return !IsWholeAnswer(received); });
}

bool HostilePeer::WaitForCut(Duration limit) {
    const auto deadline = Clock::now() + limit;
    char buffer[4096];
    while (Readable(_socket, deadline)) {
        if (recv(_socket, buffer, sizeof buffer, 0) <= 0) return true;
    }
    return false;
}

}  // namespace brimbo
