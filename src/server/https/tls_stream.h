#pragma once

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>

namespace brimbo::server {

/// A connection that has shaken hands, as the HTTP library reads and writes it, from a worker. Each read and write
/// waits at most `patience` for the socket; the deadlines of ConnectionLimits bound the whole.
class TlsStream : public httplib::Stream {
public:
    /// `peer` is the IPv4 address that the connection was accepted from.
    TlsStream(SSL& tls, int socket, uint32_t peer, std::chrono::milliseconds patience)
        : _tls(tls), _socket(socket), _peer(peer), _patience(patience) {}

    /// Waits up to `limit` for the first byte of the next request.
    bool AwaitRequest(std::chrono::milliseconds limit) const;

    bool is_readable() const override { return AwaitRequest(_patience); }
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    SSL& _tls;
    int _socket;
    uint32_t _peer;
    std::chrono::milliseconds _patience;
};

}  // namespace brimbo::server
