#pragma once

#include <httplib.h>

#include <chrono>

#include "server/https/tls_connection.h"

namespace brimbo::server {

/// A connection with a request in its inbox, as the HTTP library reads and writes it, from a worker. What the inbox
/// lacks is read from the socket, each read and write waiting at most `patience`; the deadlines of ConnectionLimits
/// bound the whole.
class TlsStream : public httplib::Stream {
public:
    TlsStream(TlsConnection& connection, std::chrono::milliseconds patience)
        : _connection(connection), _patience(patience) {}

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _connection.Socket(); }

private:
    ssize_t ReadTls(char* data, size_t size);

    TlsConnection& _connection;
    std::chrono::milliseconds _patience;
};

}  // namespace brimbo::server
