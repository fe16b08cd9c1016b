#include "benchmarks/handshakes_in_memory.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>

#include <ctime>
#include <stdexcept>

#include "scenario/measuring.h"
#include "server/https/tls_context.h"

namespace brimbo {
namespace {

using TlsHandle = Owned<SSL, SSL_free>;

// Of this thread alone, so that what the client does between the server's calls is left out.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// As the game's TLS offers, with a key share that the server takes at once.
Owned<SSL_CTX, SSL_CTX_free> ClientContext() {
    Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
    SSL_CTX_set1_groups_list(context.get(), "X25519:P-256");
    return context;
}

// Adds this thread's time from its making to its end to `spent`.
class ThreadTimer {
public:
    explicit ThreadTimer(double& spent) : _spent(spent), _began(ThreadSeconds()) {}
    ~ThreadTimer() { _spent += ThreadSeconds() - _began; }
    ThreadTimer(const ThreadTimer&) = delete;

private:
    double& _spent;
    double _began;
};

// What `work` gives, its time added to `spent`.
template <class Work>
decltype(auto) Timed(double& spent, Work work) {
    const ThreadTimer timing(spent);
    return work();
}

TlsHandle EndOf(SSL_CTX& context, BIO* bio) {
    TlsHandle tls(SSL_new(&context));
    SSL_set_bio(tls.get(), bio, bio);
    return tls;
}

// Each end in turn, as long as the other has sent a flight, adding the server's time to `spent`.
void Shake(SSL& dialler, SSL& answerer, double& spent) {
    constexpr int MOST_FLIGHTS = 8;
    for (int flight = 0; flight < MOST_FLIGHTS; ++flight) {
        const bool dialled = SSL_connect(&dialler) == 1;
        if (Timed(spent, [&] { return SSL_accept(&answerer) == 1; }) && dialled) return;
    }
    throw std::runtime_error("the handshake in memory did not finish");
}

// The server's seconds for one handshake, from SSL_new to SSL_free, with the two ends in one pair of BIOs.
double ServerSecondsOfOne(SSL_CTX& server, SSL_CTX& client) {
    double spent = 0;
    BIO* clientEnd = nullptr;
    BIO* serverEnd = nullptr;
    BIO_new_bio_pair(&clientEnd, 0, &serverEnd, 0);
    const TlsHandle dialler = EndOf(client, clientEnd);
    TlsHandle answerer = Timed(spent, [&] { return EndOf(server, serverEnd); });
    Shake(*dialler, *answerer, spent);
    Timed(spent, [&] { answerer.reset(); });
    return spent;
}

double KeySeconds(int keys) {
    const double began = ThreadSeconds();
    for (int i = 0; i < keys; ++i) EVP_PKEY_free(EVP_PKEY_Q_keygen(nullptr, nullptr, "X25519"));
    return (ThreadSeconds() - began) / keys;
}

}  // namespace

InMemoryHandshakes MeasureInMemory(double seconds) {
    constexpr int KEYS = 2'000;
    const server::TlsContext server =
        server::MakeServerContext(server::IssueHostCertificate(server::MakeServerIdentity(), "127.0.0.1"));
    const Owned<SSL_CTX, SSL_CTX_free> client = ClientContext();
    double spent = 0;
    int made = 0;
    for (const Stopwatch running; running.Seconds() < seconds; ++made) spent += ServerSecondsOfOne(*server, *client);
    return {.serverMicroseconds = spent / made * 1e6, .keyMicroseconds = KeySeconds(KEYS) * 1e6};
}

}  // namespace brimbo
