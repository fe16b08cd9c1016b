#include "server/https/https_server.h"

#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <csignal>
#include <deque>

#include "base/log.h"
#include "server/https/connection_loop.h"
#include "server/https/tls_context.h"
#include "server/https/tls_stream.h"

namespace brimbo::server {
namespace {

void Send(httplib::Response& response, const Reply& reply) {
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.body, reply.contentType);
    if (reply.retryAfterSeconds) response.set_header("Retry-After", std::to_string(*reply.retryAfterSeconds));
}

// The rest of the request is unread, so the connection is of no more use.
void TurnAway(httplib::Response& response, HTTP_STATUS status, const char* reason) {
    Send(response, {status, reason});
    response.set_header("Connection", "close");
}

// Runs before the library would read a body, without limit, for a request that no route takes.
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response,
                                        size_t pathBytes) {
    // It would also cut the answer into the ranges asked for, or refuse them after the call has been carried out.
    const_cast<httplib::Request&>(request).ranges.clear();
    if (request.method != "POST") {
        TurnAway(response, HTTP_STATUS::METHOD_NOT_ALLOWED, "only POST is served");
    } else if (request.path.size() > pathBytes) {
        TurnAway(response, HTTP_STATUS::NOT_FOUND, "there is no such path");
    } else if (request.is_multipart_form_data() || request.has_header("Content-Encoding")) {
        TurnAway(response, HTTP_STATUS::UNSUPPORTED_MEDIA_TYPE, "the body must be plain");
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

// The library's own choice, SO_REUSEPORT, would let a second server share the port unnoticed. The loops share one
// listening socket instead. Each accepted connection takes TCP_NODELAY from it, so that an answer goes at once.
void SetListenerOptions(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// Written here, as the HTTP library would read such a request in a way of its own. False: the connection is done.
// Answered and closed without the HTTP library, which would read the head otherwise, and wait for the rest of a line
// that has no end.
bool Refuse(httplib::Stream& stream, std::string_view status, std::string_view reason) {
    const std::string answer =
        fmt::format("HTTP/1.1 {}\r\nContent-Type: text/plain\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                    status, reason.size(), reason);
    stream.write(answer.data(), answer.size());
    return true;
}

// True once a head that the loop judged unfit has been answered; the connection is then done.
bool Refused(REQUEST request, httplib::Stream& stream) {
    if (request == REQUEST::MALFORMED) {
        return Refuse(stream, "400 Bad Request", "the request's headers can be read in more than one way");
    }
    if (request == REQUEST::HEAD_TOO_LARGE) {
        return Refuse(stream, "431 Request Header Fields Too Large", "the request's headers are too large");
    }
    if (request == REQUEST::BODY_TOO_LARGE) return Refuse(stream, "413 Payload Too Large", "the body is too large");
    return false;
}

}  // namespace

// The library parses and answers the requests; the sockets, their TLS and the threads are this server's own.
class HttpsServer::Listener : public httplib::Server {
public:
    const HttpsLimits& Limits() const { return _limits; }

    Listener(const HttpsOptions& options, HttpsServer::Handler handler)
        : _handler(std::move(handler)),
          _limits(options.limits),
          _context(MakeServerContext(options.certificate)),
          _connectionLimits(options.limits),
          _quota(options.limits.connectionsPerAddress),
          _workers(options.limits.workers) {
        // A write to a peer that has gone must fail, not end the process, as the library's own loop would see to.
        signal(SIGPIPE, SIG_IGN);
        set_socket_options(SetListenerOptions);
        set_address_family(AF_INET);
        set_payload_max_length(options.limits.bodyBytes);
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            return Screen(request, response, _limits.pathBytes);
        });
        // With a content reader the library leaves the body alone; its form parser would damage a cipher blob.
        Post(R"([\s\S]*)", [this](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& read) { Serve(request, response, read); });
    }

    // The library closes only a socket that its own loop listened on. The requests that workers hold are answered.
    ~Listener() override {
        for (ConnectionLoop& loop : _loops) loop.Stop();
        if (svr_sock_ != INVALID_SOCKET) ::close(svr_sock_.exchange(INVALID_SOCKET));
        _stopping = true;
        _workers.shutdown();
    }

    int Bind(const std::string& address, int port) {
        const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
        // The library's backlog of 5 makes a burst of players wait a second for their retransmissions.
        if (bound < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) {
            throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
        }
        StartLoops();
        return bound;
    }

private:
    // Each on the one listening socket, holding its share of the connections that wait.
    void StartLoops() {
        const size_t loops = std::max<size_t>(_limits.loops, 1);
        HttpsLimits each = _limits;
        each.waitingConnections = (_limits.waitingConnections + loops - 1) / loops;
        for (size_t i = 0; i < loops; ++i) {
            _loops.emplace_back(
                svr_sock_, *_context, each, _quota, _held, [this](std::shared_ptr<TlsConnection> connection) {
                    _workers.enqueue(
                        [this, connection = std::move(connection)]() mutable { Serve(std::move(connection)); });
                });
        }
    }

    // Requests that the loop has read whole. A client that calls again at once is served here; a connection that waits
    // longer for its next request goes back to the loop, and so does one whose client has not made room for all of its
    // answer, for the loop to send the rest, and one that is done, for the loop to close: no worker waits on a client
    // that does not read, nor on one that still sends.
    void Serve(std::shared_ptr<TlsConnection> connection) {
        for (;;) {
            const bool more = ServeOne(*connection);
            connection->closing = !more;
            if (!more || !connection->outbox.empty() || !NextRequestIsIn(*connection)) {
                return LoopOf(*connection).Return(std::move(connection));
            }
        }
    }

    // Any loop takes a connection back; each holds a share of them.
    ConnectionLoop& LoopOf(const TlsConnection& connection) {
        return _loops[static_cast<size_t>(connection.Socket()) % _loops.size()];
    }

    // True when the connection may serve another. The request's budget goes down with it: to the TLS, whose records
    // count against it, and through the request to the handler.
    bool ServeOne(TlsConnection& connection) {
        const auto began = connection.firstByte.value_or(TlsConnection::Clock::now());
        const RequestBudget budget = _connectionLimits.Open(connection, began);
        TlsStream stream(connection, _limits.readPatience);
        if (Refused(connection.request, stream)) return false;
        const bool last = _stopping || ++connection.served == _limits.requestsPerConnection;
        bool closed = false;
        const auto hand = [&connection](httplib::Request& request) { request.ssl = &connection.Tls(); };
        return process_request(stream, last, closed, hand) && !closed && !last;
    }

    bool NextRequestIsIn(TlsConnection& connection) const {
        pollfd watched{.fd = connection.Socket(), .events = POLLIN, .revents = 0};
        const auto wait = static_cast<int>(_limits.nextRequestWait.count());
        const bool buffered = !connection.Inbox().empty() || SSL_has_pending(&connection.Tls());
        if (!buffered && poll(&watched, 1, wait) <= 0) return false;
        connection.firstByte.reset();
        const bool read = connection.Read(_limits.RequestBytes()) != TlsConnection::PROGRESS::FAILED;
        return read && connection.RequestIsIn(_limits.RequestBytes());
    }

    void Serve(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) const {
        const RequestBudget& budget = *RequestBudget::Of(*request.ssl);
        std::string body;
        const bool complete =
            read([&](const char* data, size_t size) { return body.append(data, size).size() <= _limits.bodyBytes; });
        if (!complete) {
            TurnAway(response, HTTP_STATUS::PAYLOAD_TOO_LARGE, "the body is too large or was cut short");
            return;
        }
        try {
            Send(response, _handler({request.path, request.get_header_value("Authorization"), body, budget.Peer()}));
        } catch (const std::exception& error) {
            Log::Error("a request failed: {}", error.what());
            Send(response, {HTTP_STATUS::INTERNAL_SERVER_ERROR, "the server could not carry out the request"});
        }
    }

    HttpsServer::Handler _handler;
    const HttpsLimits _limits;
    TlsContext _context;
    ConnectionLimits _connectionLimits;
    AddressQuota _quota;            // before the workers, whose connections count in it
    std::atomic<size_t> _held = 0;  // connections that the loops hold
    httplib::ThreadPool _workers;
    std::atomic<bool> _stopping = false;
    std::deque<ConnectionLoop> _loops;
};

HttpsServer::HttpsServer(const HttpsOptions& options, Handler handler)
    : _listener(std::make_unique<Listener>(options, std::move(handler))),
      _port(_listener->Bind(options.address, options.port)) {}

HttpsServer::~HttpsServer() = default;

const HttpsLimits& HttpsServer::Limits() const {
    return _listener->Limits();
}

}  // namespace brimbo::server
