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
    /// Reads what has come of the request into the inbox, without waiting, and no more records than its turn allows.
    PROGRESS Read(size_t limit);
    /// One read of TLS into `data`, which counts it as the data that resets the count of records without any.
    int ReadTls(char* data, size_t size);
    /// Request bytes read but not yet served: the loop fills it, a worker's stream drains it.
    std::string_view Inbox() const { return std::string_view(_inbox).substr(_taken); }
    /// Moves the start of the inbox into `data`: the request that it begins is being served. The HTTP library takes a
    /// head a byte at a time, so what is taken is only passed over, and let go at the next read.
    size_t TakeFromInbox(char* data, size_t size);
    /// How many records TLS may read before the connection waits for its next turn; unbounded by default.
    void NewTurn(size_t records) { _turnRecords = records; }
    /// Its turn has read all the records that it may.
    bool TurnIsOver() const { return _turnRecords == 0; }
    /// The client has sent more records in a row without a byte of a request than any client needs: key updates,
    /// alerts, empty records, a renegotiation's hellos. Each costs the server more than the client, and none of them
    /// counts against a request.
    bool Misbehaves() const { return _quietRecords > QUIET_RECORDS; }
    /// Sends what the outbox holds, as far as the socket has room, without waiting.
    PROGRESS Send();
    /// The inbox holds as much of a request as a worker needs, or a head that it must refuse: see `request`. A client
    /// that waits to be asked for its body finds the asking in the outbox.
    bool RequestIsIn(size_t limit);
    /// TLS wants to send rather than to read.
    bool WantsToWrite() const { return _wantsToWrite; }
    /// The client has closed its side, and sends nothing more; it may still read.
    bool HungUp() const { return (SSL_get_shutdown(_tls.get()) & SSL_RECEIVED_SHUTDOWN) != 0; }
    /// Once its last answer has gone: sends the closing alert and ends the stream at once, then reads and lets go of
    /// whatever the client still sends, at most `bytes` at a call. DONE once the client has closed its side.
    /// A close with bytes unread would answer the client with a reset, which can lose the answer that it has not read
    /// yet, as when a body is refused while the client still sends it.
    PROGRESS Linger(size_t bytes);
    bool Lingering() const { return _lingering; }
    /// The address and port that the peer reached, asked of the socket once.
    const sockaddr_in& Local();

    SSL& Tls() const { return *_tls; }
    int Socket() const { return _socket; }
    uint32_t Peer() const { return _peer; }
    Clock::time_point Accepted() const { return _accepted; }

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
    // As Go's TLS library, which gives up on a peer after 16 records that it has to ignore.
    static constexpr size_t QUIET_RECORDS = 16;

    TlsConnection(int socket, uint32_t peer, SSL_CTX& context, AddressQuota& quota);
    PROGRESS Progress(int result);
    void ForgetExpectation(size_t limit);
    static void OnRecord(int outgoing, int, int kind, const void* data, size_t size, SSL* tls, void* connection);
    static long OnSocketRead(BIO* socket, int operation, const char*, size_t, int, long, int result, size_t*);

    int _socket;
    uint32_t _peer;
    AddressQuota& _quota;
    Owned<SSL, SSL_free> _tls;
    Clock::time_point _accepted = Clock::now();
    bool _wantsToWrite = false;
    std::optional<sockaddr_in> _local;
    std::string _inbox;
    size_t _taken = 0;  // of the inbox, by a worker
    RequestJudge _judge;
    bool _asked = false;             // for the body of the request that the inbox begins
    size_t _turnRecords = SIZE_MAX;  // left to read in this turn
    size_t _quietRecords = 0;        // since the handshake or the last data
    bool _lingering = false;         // its closing alert and the end of its stream sent
};

}  // namespace brimbo::server
