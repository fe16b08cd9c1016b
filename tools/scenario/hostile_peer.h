#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <string>

#include "base/owned.h"

namespace brimbo {

/// A TCP connection to a server on this machine, from a loopback address of its choice, that sends whatever bytes it
/// likes as slowly as it likes. It trusts any certificate. It closes when it goes.
class HostilePeer {
public:
    using Duration = std::chrono::milliseconds;

    /// Throws when it cannot connect.
    HostilePeer(const std::string& from, int port);
    ~HostilePeer();
    HostilePeer(const HostilePeer&) = delete;

    /// The first flight of a TLS handshake, which a server waits to read in full.
    static std::string ClientHello();

    /// False when the server did not complete it within the limit.
    bool Handshake(Duration limit);
    /// A handshake whose last flight goes in one segment with `plain`, sealed: the server reads the two at once. The
    /// first flight waits a moment for the segment's start.
    bool HandshakeAndSend(std::string_view plain, Duration limit);
    /// Text sealed as TLS records of this connection, to be sent with Send. Only after a handshake.
    std::string Seal(std::string_view plain);
    /// Key updates, each asking the server for one of its own, sealed as records of this connection. Only after a
    /// handshake of TLS 1.3; the connection cannot read what the server sends afterwards.
    std::string KeyUpdates(size_t count);
    /// Raw bytes. False once the server has cut the connection.
    bool Send(std::string_view bytes);
    /// What the server sends until it closes the connection or the limit passes, or what has come ends with `until`
    /// when that is given. Only after a handshake.
    std::string Receive(Duration limit, std::string_view until = {});
    /// One HTTP answer: its headers and as much body as they declare, or what came of it before the close or the
    /// limit. Only after a handshake.
    std::string ReceiveAnswer(Duration limit);
    /// True when the server cut or closed the connection within the limit. What it sent is skipped.
    bool WaitForCut(Duration limit);

    int Socket() const { return _socket; }

private:
    template <class More>
    std::string ReceiveWhile(Duration limit, More more);
    template <class Write>
    std::string Captured(Write write);

    int _socket;
    Owned<SSL_CTX, SSL_CTX_free> _context;
    Owned<SSL, SSL_free> _tls;
};

}  // namespace brimbo
