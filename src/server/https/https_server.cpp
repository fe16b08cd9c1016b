#include "server/https/https_server.h"

#include <httplib.h>

#include "base/log.h"
#include "server/https/openssl_handles.h"

namespace brimbo::server {
namespace {

// An idle connection holds a thread, and a stopping server waits for it. Games call in short bursts.
constexpr time_t KEEP_ALIVE_SECONDS = 1;

// The library matches routes with std::regex, which recurses once for each character.
constexpr size_t MAX_PATH_BYTES = 128;

void Send(httplib::Response& response, const Reply& reply) {
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.body, reply.contentType);
}

// The rest of the request is unread, so the connection is of no more use.
void TurnAway(httplib::Response& response, HTTP_STATUS status, const char* reason) {
    Send(response, {status, reason});
    response.set_header("Connection", "close");
}

// Runs before the library would read a body, without limit, for a request that no route takes.
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) {
    // It would also cut the answer into the ranges asked for, or refuse them after the call has been carried out.
    const_cast<httplib::Request&>(request).ranges.clear();
    if (request.method != "POST") {
        TurnAway(response, HTTP_STATUS::METHOD_NOT_ALLOWED, "only POST is served");
    } else if (request.path.size() > MAX_PATH_BYTES) {
        TurnAway(response, HTTP_STATUS::NOT_FOUND, "there is no such path");
    } else if (request.is_multipart_form_data() || request.has_header("Content-Encoding")) {
        TurnAway(response, HTTP_STATUS::UNSUPPORTED_MEDIA_TYPE, "the body must be plain");
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

// The library's own choice, SO_REUSEPORT, would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

// Each connection is served by one thread, from the moment it is taken off the queue until it is closed.
class Workers : public httplib::TaskQueue {
public:
    Workers(ConnectionLimits& limits, size_t threads) : _limits(limits), _pool(threads) {}

    // Called as soon as the connection is accepted.
    void enqueue(std::function<void()> serve) override {
        _pool.enqueue([this, serve = std::move(serve), accepted = ConnectionLimits::Clock::now()] {
            _limits.Serve(accepted, serve);
        });
    }

    void shutdown() override { _pool.shutdown(); }

private:
    ConnectionLimits& _limits;
    httplib::ThreadPool _pool;
};

}  // namespace

class HttpsServer::Listener : public httplib::SSLServer {
public:
    Listener(const HttpsOptions& options, HttpsServer::Handler handler)
        : SSLServer(ParseCertificate(options.certificate.certificate).get(),
                    ParsePrivateKey(options.certificate.privateKey).get()),
          _handler(std::move(handler)),
          _bodyBytes(options.limits.bodyBytes) {
        if (!is_valid()) throw std::runtime_error("cannot set up TLS");
        _limits.emplace(*ssl_context(), options.limits);
        // The library takes ownership of the queue.
        new_task_queue = [this, workers = options.limits.workers] {
            return std::make_unique<Workers>(*_limits, workers).release();
        };
        set_socket_options(AllowQuickRestart);
        set_address_family(AF_INET);
        set_tcp_nodelay(true);
        set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
        set_keep_alive_max_count(options.limits.requestsPerConnection);
        set_payload_max_length(options.limits.bodyBytes);
        set_pre_routing_handler(Screen);
        // With a content reader the library leaves the body alone; its form parser would damage a cipher blob.
        Post(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) { Serve(request, response, read); });
    }

    int Bind(const std::string& address, int port) {
        const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
        // The library's backlog of 5 makes a burst of players wait a second for their retransmissions.
        if (bound < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) {
            throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
        }
        return bound;
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) const {
        // A body of a declared length is stored only up to the limit, and its sender should hear why it was refused.
        if (!request.has_header("Transfer-Encoding")) ConnectionLimits::WaiveSize();
        std::string body;
        const bool complete =
            read([&](const char* data, size_t size) { return body.append(data, size).size() <= _bodyBytes; });
        ConnectionLimits::RequestRead();
        if (!complete) {
            TurnAway(response, HTTP_STATUS::PAYLOAD_TOO_LARGE, "the body is too large or was cut short");
            return;
        }
        try {
            Send(response,
                 _handler({request.path, request.get_header_value("Authorization"), body, ConnectionLimits::Peer()}));
        } catch (const std::exception& error) {
            Log::Error("a request failed: {}", error.what());
            Send(response, {HTTP_STATUS::INTERNAL_SERVER_ERROR, "the server could not carry out the request"});
        }
    }

    HttpsServer::Handler _handler;
    size_t _bodyBytes;
    std::optional<ConnectionLimits> _limits;
};

HttpsServer::HttpsServer(const HttpsOptions& options, Handler handler)
    : _listener(std::make_unique<Listener>(options, std::move(handler))),
      _port(_listener->Bind(options.address, options.port)),
      _acceptor([this] { _listener->listen_after_bind(); }) {
    // A stop that comes before the accept loop has begun would be lost.
    while (!_listener->is_running()) {
        std::this_thread::yield();
    }
}

HttpsServer::~HttpsServer() {
    _listener->stop();
    _acceptor.join();
}

}  // namespace brimbo::server
