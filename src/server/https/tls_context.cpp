#include "server/https/tls_context.h"

#include "server/https/openssl_handles.h"

namespace brimbo::server {
namespace {

// The fastest first, as the server's preference: X25519, then P-256.
constexpr const char* KEY_EXCHANGE_GROUPS = "X25519:P-256";
// TLS 1.3's suites, the one that every client must have first: its key schedule and transcript hash are SHA-256,
// which processors compute with instructions of their own, and cost a handshake less than SHA-384 does. Each is as
// strong as the key exchange and the signature that the handshake rests on.
constexpr const char* TLS13_SUITES = "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256";

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot set up TLS");
}

// Its own choice, never the machine's: a stranger who offers only a group without a fast implementation, such as
// P-384 or P-521, would make each handshake cost ten times as much. Every TLS 1.3 client has X25519 or P-256. The
// server's order of suites holds too, but a phone without AES instructions, which puts ChaCha20 first, keeps it.
void ChooseAlgorithms(SSL_CTX& context) {
    SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION);
    SSL_CTX_set_options(&context, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE |
                                      SSL_OP_PRIORITIZE_CHACHA);
    Require(SSL_CTX_set1_groups_list(&context, KEY_EXCHANGE_GROUPS) == 1 &&
            SSL_CTX_set_ciphersuites(&context, TLS13_SUITES) == 1);
}

// What each handshake would otherwise do again, or do in more system calls than it needs.
void SpareEachHandshake(SSL_CTX& context) {
    // Games make a fresh connection for each burst of calls and resume none.
    SSL_CTX_set_num_tickets(&context, 0);
    // A client that hangs up without TLS's closing alert, as most do, has closed: answering with an alert of error
    // would only draw a reset from its closed socket. A request cut short is told by HTTP's own lengths.
    SSL_CTX_set_options(&context, SSL_OP_IGNORE_UNEXPECTED_EOF);
    // The certificate goes alone: games trust the server's identity, which signed it. Without this each handshake
    // would look for its issuer in the context's store, which is empty.
    SSL_CTX_set_mode(&context, SSL_MODE_NO_AUTO_CHAIN);
    // A read takes whatever has come, rather than a record's header and then its body with a call each.
    SSL_CTX_set_read_ahead(&context, 1);
    // A write that finds the socket full says how much went, and is taken up again from the copy of the rest that the
    // connection keeps.
    SSL_CTX_set_mode(&context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
}

}  // namespace

TlsContext MakeServerContext(const KeyPair& certificate) {
    TlsContext context(SSL_CTX_new(TLS_server_method()));
    Require(context != nullptr);
    ChooseAlgorithms(*context);
    SpareEachHandshake(*context);
    Require(SSL_CTX_use_certificate(context.get(), ParseCertificate(certificate.certificate).get()) == 1 &&
            SSL_CTX_use_PrivateKey(context.get(), ParsePrivateKey(certificate.privateKey).get()) == 1);
    return context;
}

}  // namespace brimbo::server
