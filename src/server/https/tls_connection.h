#pragma once

#include <openssl/ssl.h>

#include <chrono>

#include "base/owned.h"
#include "server/https/address_quota.h"

namespace brimbo::server {

/// An accepted TCP connection and its TLS, counted against its address's share from its accept to its close.
class TlsConnection {
public:
    using Clock = std::chrono::steady_clock;
    enum class PROGRESS { MORE, DONE, FAILED };

    /// Takes over the socket. Refused, and closed at once, when the address holds its share already.
    static std::unique_ptr<TlsConnection> Accept(int socket, SSL_CTX& context, AddressQuota& quota);
    ~TlsConnection();
    TlsConnection(const TlsConnection&) = delete;
    TlsConnection& operator=(const TlsConnection&) = delete;

    /// Takes the handshake as far as the bytes that have come allow, without waiting.
    PROGRESS Shake();
    /// The handshake wants to send rather than to read.
    bool WantsToWrite() const { return _wantsToWrite; }
    /// Makes the socket wait for its reads and writes again, for a worker.
    void Block();

    SSL& Tls() const { return *_tls; }
    int Socket() const { return _socket; }
    uint32_t Peer() const { return _peer; }
    Clock::time_point Accepted() const { return _accepted; }

private:
    TlsConnection(int socket, uint32_t peer, SSL_CTX& context, AddressQuota& quota);

    int _socket;
    uint32_t _peer;
    AddressQuota& _quota;
    Owned<SSL, SSL_free> _tls;
    Clock::time_point _accepted = Clock::now();
    bool _wantsToWrite = false;
};

}  // namespace brimbo::server
