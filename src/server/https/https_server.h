#pragma once

#include <functional>
#include <memory>

#include "server/https/certificates.h"
#include "server/https/connection_limits.h"
#include "server/https/exchange.h"

namespace brimbo::server {

struct HttpsOptions {
    std::string address;  // of the interface to listen on
    int port = 0;         // 0 takes a free one
    KeyPair certificate;
    HttpsLimits limits;
};

/// Takes POST requests over TLS and nothing else. It listens from construction, which throws when it cannot, until
/// destruction, which lets the requests under way finish.
class HttpsServer {
public:
    /// Called on many threads at once. An exception becomes status 500.
    using Handler = std::function<Reply(const PostRequest&)>;

    HttpsServer(const HttpsOptions& options, Handler handler);
    ~HttpsServer();

    int Port() const { return _port; }
    /// The limits that it runs with.
    const HttpsLimits& Limits() const;

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    int _port;
};

}  // namespace brimbo::server
