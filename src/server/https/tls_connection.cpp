#include "server/https/tls_connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <utility>

#include "server/https/deadline_timer.h"
#include "server/https/request_budget.h"
#include "server/https/tls_call.h"

namespace brimbo::server {
// A client that waits to be asked for its body is asked here, and its body read as any other, so that no worker waits
// for it.
bool TlsConnection::RequestIsIn(size_t limit) {
    request = _judge.Judge(Inbox(), limit);
    if (request == REQUEST::COMPLETE && _judge.Expectation()) ForgetExpectation(limit);
    if (request == REQUEST::EXPECTS_CONTINUE && !std::exchange(_asked, true)) outbox += "HTTP/1.1 100 Continue\r\n\r\n";
    return request != REQUEST::PARTIAL && request != REQUEST::EXPECTS_CONTINUE;
}

// The body has come, asked for or not: the HTTP library would ask for it again, and wait for it.
void TlsConnection::ForgetExpectation(size_t limit) {
    const RequestJudge::Span line = *_judge.Expectation();
    _inbox.erase(_taken + line.at, line.size);
    _judge.Forget();
    request = _judge.Judge(Inbox(), limit);
}

size_t TlsConnection::TakeFromInbox(char* data, size_t size) {
    const size_t taken = std::min(size, Inbox().size());
    std::memcpy(data, Inbox().data(), taken);
    _taken += taken;
    _judge.Forget();
    _asked = false;
    return taken;
}

std::unique_ptr<TlsConnection> TlsConnection::Accept(int socket, uint32_t peer, SSL_CTX& context, AddressQuota& quota) {
    if (!quota.Take(peer)) {
        DeadlineTimer::Cut(socket);
        close(socket);
        return nullptr;
    }
    return std::unique_ptr<TlsConnection>(new TlsConnection(socket, peer, context, quota));
}

TlsConnection::TlsConnection(int socket, uint32_t peer, SSL_CTX& context, AddressQuota& quota)
    : _socket(socket), _peer(peer), _quota(quota), _tls(SSL_new(&context)) {
    idleUntil = _accepted;
    SSL_set_fd(_tls.get(), _socket);
    SSL_set_accept_state(_tls.get());
    SSL_set_msg_callback(_tls.get(), OnRecord);
    SSL_set_msg_callback_arg(_tls.get(), this);
    BIO* const reads = SSL_get_rbio(_tls.get());
    BIO_set_callback_ex(reads, OnSocketRead);
    BIO_set_callback_arg(reads, reinterpret_cast<char*>(this));
}

// Each record that comes, told by its header, which ends with its length; a request that a worker serves counts them
// against its budget.
void TlsConnection::OnRecord(int outgoing, int, int kind, const void* data, size_t size, SSL* tls, void* connection) {
    if (outgoing || kind != SSL3_RT_HEADER || size != SSL3_RT_HEADER_LENGTH) return;
    auto& self = *static_cast<TlsConnection*>(connection);
    self._turnRecords -= std::min<size_t>(self._turnRecords, 1);
    if (SSL_is_init_finished(tls)) ++self._quietRecords;
    RequestBudget* budget = RequestBudget::Of(*tls);
    const auto* header = static_cast<const unsigned char*>(data);
    if (budget) budget->Record(header[size - 2] << 8 | header[size - 1]);
}

// A read of the socket is refused, as though nothing had come, once the turn is over or the client misbehaves. TLS goes
// on from one record without data to the next in one call, reading more as it needs, for as long as they come: this
// brings it back.
long TlsConnection::OnSocketRead(BIO* socket, int operation, const char*, size_t, int, long, int result, size_t*) {
    const auto& self = *reinterpret_cast<const TlsConnection*>(BIO_get_callback_arg(socket));
    if (operation != BIO_CB_READ || !(self.TurnIsOver() || self.Misbehaves())) return result;
    BIO_clear_retry_flags(socket);
    BIO_set_retry_read(socket);
    return -1;
}

// A connection that never finished its handshake, or whose answer is still unsent, gets a reset, which frees what the
// kernel holds for it at once; one that did, its closing alert first, unless it has had it already.
TlsConnection::~TlsConnection() {
    if (!_lingering && SSL_is_init_finished(_tls.get()) && outbox.empty()) {
        CallTls(SSL_shutdown, _tls.get());
    } else if (!_lingering) {
        DeadlineTimer::Cut(_socket);
    }
    close(_socket);
    _quota.Give(_peer);
}

// Once hands are shaken, TLS reads a record at a time: what it has read ahead it opens in the same call, however many
// records that is, and a run of key updates would cost it a key for each before the run could be cut.
TlsConnection::PROGRESS TlsConnection::Shake() {
    const PROGRESS progress = Progress(CallTls(SSL_do_handshake, _tls.get()));
    if (progress == PROGRESS::DONE) SSL_set_read_ahead(_tls.get(), 0);
    return progress;
}

// DONE once there is nothing more to read for now, or the inbox holds `limit` bytes. A record holds 16 kB at most.
TlsConnection::PROGRESS TlsConnection::Read(size_t limit) {
    _inbox.erase(0, std::exchange(_taken, 0));
    std::array<char, 16 * 1024> record;
    while (_inbox.size() < limit && !TurnIsOver()) {
        const int got = ReadTls(record.data(), record.size());
        if (got <= 0) {
            const PROGRESS progress = Progress(got);
            return progress == PROGRESS::MORE ? PROGRESS::DONE : progress;
        }
        _inbox.append(record.data(), static_cast<size_t>(got));
        if (!firstByte) firstByte = Clock::now();
    }
    return PROGRESS::DONE;
}

int TlsConnection::ReadTls(char* data, size_t size) {
    const int got = CallTls(SSL_read, _tls.get(), data, TlsLength(size));
    if (got > 0) _quietRecords = 0;
    return got;
}

TlsConnection::PROGRESS TlsConnection::Send() {
    while (!outbox.empty()) {
        const int sent = CallTls(SSL_write, _tls.get(), outbox.data(), TlsLength(outbox.size()));
        if (sent <= 0) return Progress(sent);
        outbox.erase(0, static_cast<size_t>(sent));
    }
    return PROGRESS::DONE;
}

TlsConnection::PROGRESS TlsConnection::Progress(int result) {
    _wantsToWrite = false;
    if (result == 1) return PROGRESS::DONE;
    if (Misbehaves()) return PROGRESS::FAILED;
    const int error = SSL_get_error(_tls.get(), result);
    _wantsToWrite = error == SSL_ERROR_WANT_WRITE;
    return error == SSL_ERROR_WANT_READ || _wantsToWrite ? PROGRESS::MORE : PROGRESS::FAILED;
}

// What comes after the end is TLS that nobody will open: the kernel drops it without copying it out (MSG_TRUNC).
TlsConnection::PROGRESS TlsConnection::Linger(size_t bytes) {
    if (!std::exchange(_lingering, true)) {
        _wantsToWrite = false;
        CallTls(SSL_shutdown, _tls.get());
        if (shutdown(_socket, SHUT_WR) != 0) return PROGRESS::FAILED;
    }
    const ssize_t dropped = recv(_socket, nullptr, bytes, MSG_TRUNC);
    if (dropped == 0) return PROGRESS::DONE;
    if (dropped < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? PROGRESS::MORE : PROGRESS::FAILED;
    return PROGRESS::MORE;
}

const sockaddr_in& TlsConnection::Local() {
    if (!_local) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        _local = getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? address : sockaddr_in{};
    }
    return *_local;
}

}  // namespace brimbo::server
