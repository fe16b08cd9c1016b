#include "server/https/connection_loop.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <thread>

#include "server/https/openssl_handles.h"
#include "server/https/tls_context.h"

namespace brimbo::server {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view REQUEST = "POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
// The least that the kernel gives a socket's buffer: it rounds this up to a few kB.
constexpr int LEAST_BUFFER = 1;
// A chain of certificates some ten times what the two buffers hold, so that the server cannot write its first flight
// at a go.
constexpr int CHAIN_COPIES = 60;
// How long the client leaves the server's flight unread.
constexpr auto SLOW_TO_READ = 100ms;

void SetBuffer(int socket, int option) {
    setsockopt(socket, SOL_SOCKET, option, &LEAST_BUFFER, sizeof LEAST_BUFFER);
}

sockaddr_in Loopback(int port) {
    return {
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// On a free port of loopback; its connections take its small buffer for sending.
int Listen(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    SetBuffer(listener, SO_SNDBUF);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("cannot listen");
    }
    port = ntohs(address.sin_port);
    return listener;
}

TlsContext LongChainContext() {
    const KeyPair host = IssueHostCertificate(MakeServerIdentity(), "127.0.0.1");
    TlsContext context = MakeServerContext(host);
    const CertificateHandle certificate = ParseCertificate(host.certificate);
    for (int i = 0; i < CHAIN_COPIES; ++i) SSL_CTX_add_extra_chain_cert(context.get(), X509_dup(certificate.get()));
    return context;
}

void Blocking(int socket, bool on) {
    const int flags = fcntl(socket, F_GETFL);
    fcntl(socket, F_SETFL, on ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

// Sends its hello and reads the server's answer only a moment later, through a small window, as a phone slow to be
// scheduled may: meanwhile the server can write only what the buffers hold, and must wait for room to write the rest.
// Then it sends the request, and waits for the server to close. False when the handshake failed.
bool ShakeHandsSlowly(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    SetBuffer(socket, SO_RCVBUF);
    const sockaddr_in server = Loopback(port);
    const Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
    const Owned<SSL, SSL_free> tls(SSL_new(context.get()));
    SSL_set_fd(tls.get(), socket);
    bool shaken = connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
    Blocking(socket, false);
    shaken = shaken && SSL_connect(tls.get()) == -1 && SSL_get_error(tls.get(), -1) == SSL_ERROR_WANT_READ;
    std::this_thread::sleep_for(SLOW_TO_READ);
    Blocking(socket, true);
    const timeval patience{.tv_sec = 3, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    shaken = shaken && SSL_connect(tls.get()) == 1 &&
             SSL_write(tls.get(), REQUEST.data(), static_cast<int>(REQUEST.size())) > 0;
    // Open until the server closes, lest the loop take the request's end for a hang-up.
    char answer = 0;
    SSL_read(tls.get(), &answer, 1);
    close(socket);
    return shaken;
}

// The loop watches the connection for room to write while TLS waits for it, and for bytes to read again once TLS
// does: watched for the one it no longer waits for, the handshake would stall until its deadline.
TEST(ConnectionLoop, AHandshakeThatWaitsForRoomToWriteGoesOnToTheRequest) {
    signal(SIGPIPE, SIG_IGN);  // as the server does: a write to a client that has gone fails
    const TlsContext context = LongChainContext();
    int port = 0;
    const int listener = Listen(port);
    AddressQuota quota(4);
    std::atomic<size_t> held = 0;
    std::promise<std::string> handed;
    {
        ConnectionLoop loop(listener, *context, {.handshake = 10s}, quota, held,
                            [&](const std::shared_ptr<TlsConnection>& connection) {
                                handed.set_value(std::string(connection->Inbox()));
                            });
        std::future<bool> shaken = std::async(std::launch::async, ShakeHandsSlowly, port);
        std::future<std::string> request = handed.get_future();
        ASSERT_EQ(request.wait_for(5s), std::future_status::ready);
        EXPECT_EQ(request.get(), REQUEST);
        EXPECT_TRUE(shaken.get());
    }
    close(listener);
}

}  // namespace
}  // namespace brimbo::server
