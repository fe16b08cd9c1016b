#pragma once

#include <netinet/in.h>
#include <openssl/ssl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "base/owned.h"
#include "server/https/address_quota.h"
#include "server/https/request_head.h"

namespace brimbo::server {

/// An accepted TCP connection and its TLS, counted against its address's share from its accept to its close. It goes
/// between the connection loop, which shakes hands and reads each request whole, and a worker, which serves it.
class TlsConnection {
public:
    using Clock = std::chrono::steady_clock;
    enum class PROGRESS { MORE, DONE, FAILED };

    /// Takes over the socket, which must not wait on reads and writes, from `peer`. Refused, and closed at once, when
    /// the address holds its share already.
    static std::unique_ptr<TlsConnection> Accept(int socket, uint32_t peer, SSL_CTX& context, AddressQuota& quota);
    ~TlsConnection();
    TlsConnection(const TlsConnection&) = delete;
    TlsConnection& operator=(const TlsConnection&) = delete;

    /// Takes the handshake as far as the bytes that have come allow, without waiting.
    PROGRESS Shake();
    /// Reads what has come of the request into the inbox, without waiting.
    PROGRESS Read(size_t limit);
    /// Sends what the outbox holds, as far as the socket has room, without waiting.
    PROGRESS Send();
    /// The inbox holds as much of a request as a worker needs, or a head that it must refuse: see `request`.
    bool RequestIsIn(size_t limit);
    /// TLS wants to send rather than to read.
    bool WantsToWrite() const { return _wantsToWrite; }
    /// The client has closed its side, and sends nothing more; it may still read.
    bool HungUp() const { return (SSL_get_shutdown(_tls.get()) & SSL_RECEIVED_SHUTDOWN) != 0; }
    /// The address and port that the peer reached, asked of the socket once.
    const sockaddr_in& Local();

    SSL& Tls() const { return *_tls; }
    int Socket() const { return _socket; }
    uint32_t Peer() const { return _peer; }
    Clock::time_point Accepted() const { return _accepted; }

    /// Request bytes read but not yet served: the loop fills it, a worker's stream drains it.
    std::string inbox;
    /// What is left of an answer that the socket had no room for: a worker's stream fills it, the loop sends it.
    std::string outbox;
    /// To be closed once the outbox is sent.
    bool closing = false;
    /// How much of it the inbox holds, as last judged.
    REQUEST request = REQUEST::PARTIAL;
    /// Requests that it has been handed to a worker for.
    size_t served = 0;
    /// Until when the loop waits for the next request's first byte, and when that came.
    Clock::time_point idleUntil;
    std::optional<Clock::time_point> firstByte;

private:
    TlsConnection(int socket, uint32_t peer, SSL_CTX& context, AddressQuota& quota);
    PROGRESS Progress(int result);

    int _socket;
    uint32_t _peer;
    AddressQuota& _quota;
    Owned<SSL, SSL_free> _tls;
    Clock::time_point _accepted = Clock::now();
    bool _wantsToWrite = false;
    std::optional<sockaddr_in> _local;
};

}  // namespace brimbo::server
