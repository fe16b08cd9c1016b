#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "base/text.h"
#include "online/http/http_client.h"
#include "scenario/hostile_peer.h"
#include "scenario/measuring.h"
#include "server/https/https_server.h"
#include "support/wait_until.h"

namespace brimbo::server {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view REQUEST = "POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
constexpr std::string_view ANSWER_END = "\r\n\r\nok";
// Far more than the sockets of both ends buffer for a client that reads none of it.
constexpr size_t LARGE_ANSWER = 8 << 20;

// A real server with limits short enough to watch, whose answer is "ok", "busy" with a time to wait on /busy and a
// large one on /large. A
// request's deadline is well before the handshake's, so that either is told from the other.
class ConnectionLimitsTest : public testing::Test {
protected:
    HttpsLimits Limits() const {
        return {.workers = 8, .connectionsPerAddress = 2, .handshake = 3s, .request = 1s, .requestsPerConnection = 3};
    }

    // Throws when the server is not there at all.
    HostilePeer Peer(const std::string& from = "127.0.0.2") const { return {from, Port()}; }
    int Port() const { return _https.Port(); }

    bool HonestCallSucceeds() const {
        const std::string url = "https://127.0.0.1:" + std::to_string(_https.Port()) + "/call";
        return HttpClient().Send({.url = url, .body = "{}", .trustedCertificate = _host.certificate}).status == 200;
    }

    std::vector<uint32_t> Peers() const {
        const std::scoped_lock lock(_lock);
        return _peers;
    }

    // A handshake from a client that `offer` sets up: what `read` tells of it, or nothing when it failed.
    template <class Read>
    auto Shake(const std::function<void(SSL_CTX&)>& offer, Read read) const
        -> std::optional<std::invoke_result_t<Read, SSL&>> {
        const HostilePeer peer = Peer();
        const Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
        offer(*context);
        const Owned<SSL, SSL_free> tls(SSL_new(context.get()));
        SSL_set_fd(tls.get(), peer.Socket());
        if (SSL_connect(tls.get()) != 1) return std::nullopt;
        return read(*tls);
    }

    static int Answers(const std::string& received) {
        int count = 0;
        for (size_t at = 0; (at = received.find("HTTP/1.1 200", at)) != std::string::npos; ++at) ++count;
        return count;
    }

private:
    Reply Serve(const PostRequest& request) {
        const std::scoped_lock lock(_lock);
        _peers.push_back(request.peer);
        if (request.path == "/busy") return {HTTP_STATUS::TOO_MANY_REQUESTS, "busy", "text/plain", 42};
        if (request.path == "/large") return {HTTP_STATUS::OK, std::string(LARGE_ANSWER, 'x')};
        return {HTTP_STATUS::OK, "ok"};
    }

    mutable std::mutex _lock;
    std::vector<uint32_t> _peers;
    KeyPair _host = IssueHostCertificate(MakeServerIdentity(), "127.0.0.1");
    HttpsServer _https{{"127.0.0.1", 0, _host, Limits()}, std::bind_front(&ConnectionLimitsTest::Serve, this)};
};

struct Trickle {
    const char* what;
    std::chrono::milliseconds deadline;  // from the connection's accept, which is about when the trickle begins
    std::function<std::vector<std::string>(HostilePeer&)> pieces;
};

constexpr auto TRICKLE_PAUSE = 100ms;  // far less than a read waits
constexpr auto TRICKLE_FOR = 5s;

// One piece after another until the server cuts the connection: the seconds that took, or nothing. There must be
// enough of them for the whole time; a sealed record cannot be sent twice.
std::optional<double> SecondsUntilCut(HostilePeer& peer, const std::vector<std::string>& pieces) {
    const Stopwatch trickling;
    for (size_t i = 0; i < pieces.size() && trickling.Seconds() < std::chrono::duration<double>(TRICKLE_FOR).count();
         ++i) {
        peer.Send(pieces[i]);
        if (peer.WaitForCut(TRICKLE_PAUSE)) return trickling.Seconds();
    }
    return std::nullopt;
}

std::vector<std::string> Bytes(const std::string& text) {
    std::vector<std::string> bytes;
    for (const char c : text) bytes.emplace_back(1, c);
    return bytes;
}

std::string Repeated(std::string_view text, size_t times) {
    std::string repeated;
    for (size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// Each piece sealed as a record of its own, so that each yields plaintext.
std::vector<std::string> Records(HostilePeer& peer, std::string_view first, std::string_view rest) {
    std::vector<std::string> records{peer.Seal(first)};
    for (const char c : rest) records.push_back(peer.Seal(std::string(1, c)));
    return records;
}

// Whatever is trickled, the deadline that it meets cuts it, and the later one is never waited for. The request's is
// counted from its first byte, in the loop and in a worker that reads a body in chunks.
TEST_F(ConnectionLimitsTest, WhatTricklesInIsCutAtItsDeadline) {
    const std::string declared = "POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n";
    const std::string chunked = "POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::vector<Trickle> trickles{
        {"a handshake, a byte at a time", 3s, [](HostilePeer&) { return Bytes(HostilePeer::ClientHello()); }},
        {"a request in one record, a byte at a time, which yields nothing until it ends", 3s,
         [](HostilePeer& peer) { return Bytes(peer.Seal(REQUEST)); }},
        {"a request, a record for each character", 1s,
         [&](HostilePeer& peer) {
             return Records(peer, declared.substr(0, 1), declared.substr(1) + std::string(100, 'x'));
         }},
        {"a body in chunks, to a worker", 1s,
         [&](HostilePeer& peer) { return Records(peer, chunked, Repeated("1\r\nx\r\n", 20)); }},
    };
    std::vector<std::future<std::optional<double>>> cuts;
    cuts.reserve(trickles.size());
    for (size_t i = 0; i < trickles.size(); ++i) {
        cuts.push_back(std::async(std::launch::async, [&, i] {
            HostilePeer peer = Peer(fmt::format("127.0.0.{}", 3 + i));
            if (i > 0 && !peer.Handshake(2s)) return std::optional<double>();
            return SecondsUntilCut(peer, trickles[i].pieces(peer));
        }));
    }
    for (size_t i = 0; i < trickles.size(); ++i) {
        const std::optional<double> cut = cuts[i].get();
        const double deadline = std::chrono::duration<double>(trickles[i].deadline).count();
        EXPECT_TRUE(cut && *cut > deadline - 0.1 && *cut < deadline + 0.9)
            << trickles[i].what << ": " << cut.value_or(-1);
    }
    EXPECT_TRUE(Peers().empty());
}

// A key update carries nothing of a request, and TLS goes on from one to the next for as long as they come: a client
// sends one now and then, never a run of them. A run is cut at once, whether the loop or a worker reads it, long before
// the deadline that it would otherwise meet.
TEST_F(ConnectionLimitsTest, ARunOfRecordsWithoutDataIsCutAtOnce) {
    constexpr size_t KEY_UPDATES = 2'000;
    const struct {
        const char* what;
        std::string_view head;
    } cases[] = {
        {"before a request", ""},
        // Asked for its body, the client knows that a worker is reading it.
        {"in a body, to a worker",
         "POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n"},
    };
    for (const auto& [what, head] : cases) {
        HostilePeer peer = Peer();
        ASSERT_TRUE(peer.Handshake(2s));
        if (!head.empty()) {
            peer.Send(peer.Seal(head));
            ASSERT_NE(peer.Receive(2s, "\r\n\r\n").find("HTTP/1.1 100 Continue"), std::string::npos);
        }
        peer.Send(peer.KeyUpdates(KEY_UPDATES));
        EXPECT_TRUE(peer.WaitForCut(500ms)) << what;
        EXPECT_TRUE(HonestCallSucceeds()) << what;
    }
}

// A request in records of a byte each, sent at once: the loop reads them ahead together but opens only a few at each
// turn, and goes on with the rest without a word more from the socket.
TEST_F(ConnectionLimitsTest, ARequestInManySmallRecordsIsServed) {
    HostilePeer peer = Peer();
    ASSERT_TRUE(peer.Handshake(2s));
    std::string records;
    for (const char c : REQUEST) records += peer.Seal(std::string(1, c));
    peer.Send(records);
    EXPECT_EQ(Answers(peer.Receive(2s, ANSWER_END)), 1);
}

TEST_F(ConnectionLimitsTest, EachRequestHasItsOwnDeadlineAndAConnectionServesOnlySoMany) {
    HostilePeer peer = Peer();
    ASSERT_TRUE(peer.Handshake(2s));
    for (int i = 0; i < 2; ++i) {
        const std::string records = peer.Seal(REQUEST);
        // Half now and half later, well within the deadline; the two together take longer than it.
        peer.Send(records.substr(0, records.size() / 2));
        std::this_thread::sleep_for(600ms);
        peer.Send(records.substr(records.size() / 2));
        EXPECT_EQ(Answers(peer.Receive(2s, ANSWER_END)), 1);
    }
    // The third is the last; a fourth, in a record of its own well within the idle time, is never read.
    EXPECT_TRUE(peer.Send(peer.Seal(REQUEST)));
    EXPECT_EQ(Answers(peer.Receive(2s, ANSWER_END)), 1);
    peer.Send(peer.Seal(REQUEST));
    EXPECT_EQ(Answers(peer.Receive(2s)), 0);
    EXPECT_TRUE(peer.WaitForCut(1s));
    EXPECT_EQ(Peers(), std::vector<uint32_t>(3, 0x7F000002));
}

// Counted from their accept, so that those waiting while others trickle their handshakes cannot pass the share.
TEST_F(ConnectionLimitsTest, AnAddressHoldsOnlyItsShareOfTheConnections) {
    std::vector<std::unique_ptr<HostilePeer>> trickling;
    for (int i = 0; i < 8; ++i) {
        trickling.push_back(std::make_unique<HostilePeer>(fmt::format("127.0.2.{}", 1 + i / 2), Port()));
        trickling.back()->Send(HostilePeer::ClientHello().substr(0, 1));
    }
    std::vector<std::unique_ptr<HostilePeer>> peers;
    peers.reserve(20);
    for (int i = 0; i < 20; ++i) peers.push_back(std::make_unique<HostilePeer>("127.0.0.2", Port()));
    const auto isCut = [](const auto& peer) { return peer->WaitForCut(0ms); };
    EXPECT_TRUE(WaitUntil([&] { return std::ranges::count_if(peers, isCut) == 18; }, 2s));
    std::ranges::partition(peers, [&](const auto& peer) { return !isCut(peer); });
    EXPECT_TRUE(peers[0]->Handshake(2s) && peers[1]->Handshake(2s));
    EXPECT_TRUE(HonestCallSucceeds());
    EXPECT_EQ(Peers(), std::vector<uint32_t>{0x7F000001});

    // Until the server has seen the close, another is over the share and cut at once.
    peers.front().reset();
    EXPECT_TRUE(WaitUntil(
        [&] {
            HostilePeer another = Peer();
            return another.Handshake(2s);
        },
        2s));
}

// Handshakes are shaken and requests read whole on a thread of their own: strangers who trickle either in from more
// addresses than the server has workers hold none, and an honest call is answered while all of theirs are still open.
TEST_F(ConnectionLimitsTest, HandshakesAndRequestsFromManyAddressesHoldNoWorker) {
    const std::string hello = HostilePeer::ClientHello();
    std::vector<std::unique_ptr<HostilePeer>> trickling;
    for (int address = 1; address <= 10; ++address) {
        const std::string from = fmt::format("127.0.1.{}", address);
        trickling.push_back(std::make_unique<HostilePeer>(from, Port()));
        trickling.back()->Send(hello.substr(0, 1));
        trickling.push_back(std::make_unique<HostilePeer>(from, Port()));
        ASSERT_TRUE(trickling.back()->Handshake(2s));
        trickling.back()->Send(trickling.back()->Seal(REQUEST.substr(0, 20)));
    }
    // The last handshake shows that the loop has taken up every connection made before it.
    EXPECT_TRUE(HonestCallSucceeds());
    EXPECT_TRUE(std::ranges::none_of(trickling, [](const auto& peer) { return peer->WaitForCut(0ms); }));
    EXPECT_TRUE(Peers() == std::vector<uint32_t>{0x7F000001});
}

// Reset by the server, which a connection whose answer it could not send is, rather than closed after it.
bool WasReset(const HostilePeer& peer) {
    pollfd watched{.fd = peer.Socket(), .events = 0, .revents = 0};
    return poll(&watched, 1, 0) == 1 && (watched.revents & (POLLERR | POLLHUP)) != 0;
}

// Clients that ask for an answer too large for the sockets and never read it hold no worker, though there are as many
// of them as workers: an honest call is answered at once, and the loop that took over their answers resets them once
// their time is up.
TEST_F(ConnectionLimitsTest, AnAnswerThatIsNeverReadHoldsNoWorker) {
    const std::string ask = "POST /large HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
    std::vector<std::unique_ptr<HostilePeer>> stalled;
    for (size_t i = 0; i < Limits().workers; ++i) {
        stalled.push_back(std::make_unique<HostilePeer>(fmt::format("127.0.2.{}", 1 + i), Port()));
        ASSERT_TRUE(stalled.back()->Handshake(2s));
        stalled.back()->Send(stalled.back()->Seal(ask));
    }
    ASSERT_TRUE(WaitUntil([&] { return Peers().size() == stalled.size(); }, 5s));
    const Stopwatch calling;
    EXPECT_TRUE(HonestCallSucceeds());
    // Long before their deadlines could have freed a worker that waited on one of them.
    EXPECT_LT(calling.Seconds(), std::chrono::duration<double>(Limits().request / 2).count());
    EXPECT_TRUE(
        WaitUntil([&] { return std::ranges::all_of(stalled, [](const auto& peer) { return WasReset(*peer); }); },
                  Limits().request + 2s));
}

// An answer that did not fit in the sockets comes whole to a client that reads it late, and in its place: the next
// call on the connection is served after it, and the connection's last closes only once its answer has gone.
TEST_F(ConnectionLimitsTest, AnAnswerReadLateComesWhole) {
    const std::string ask = "POST /large HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
    constexpr auto READS_LATE = 300ms;
    HostilePeer peer = Peer();
    ASSERT_TRUE(peer.Handshake(2s));
    for (const std::string_view request : {std::string_view(ask), REQUEST, std::string_view(ask)}) {
        peer.Send(peer.Seal(request));
        if (request == ask) std::this_thread::sleep_for(READS_LATE);
        const std::string answer = peer.ReceiveAnswer(5s);
        const std::string expected = request == ask ? std::string(LARGE_ANSWER, 'x') : std::string("ok");
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 200") && answer.ends_with("\r\n\r\n" + expected))
            << answer.substr(0, 200) << " ... " << answer.size() << " bytes";
    }
    EXPECT_TRUE(peer.WaitForCut(2s));
}

// A client that hangs up without TLS's closing alert has closed: the server closes too, with its own closing alert
// rather than one of error, as TLS asks.
TEST_F(ConnectionLimitsTest, AClientThatHangsUpIsSentAClosingAlert) {
    const auto closing = Shake([](SSL_CTX&) {},
                               [](SSL& tls) {
                                   shutdown(SSL_get_fd(&tls), SHUT_WR);
                                   std::array<char, 64> received{};
                                   return SSL_get_error(&tls, SSL_read(&tls, received.data(), received.size()));
                               });
    EXPECT_EQ(closing, SSL_ERROR_ZERO_RETURN);
}

// A client that closes its side once its request has gone still hears the answer.
TEST_F(ConnectionLimitsTest, AClientThatClosesItsSideAfterARequestIsAnswered) {
    HostilePeer peer = Peer();
    ASSERT_TRUE(peer.Handshake(2s));
    peer.Send(peer.Seal(REQUEST));
    shutdown(peer.Socket(), SHUT_WR);
    EXPECT_EQ(Answers(peer.Receive(2s, ANSWER_END)), 1);
}

// The connection loop hands on a request whose client waits to be asked for its body.
TEST_F(ConnectionLimitsTest, AClientThatWaitsToSendItsBodyIsAskedForIt) {
    HostilePeer peer = Peer();
    ASSERT_TRUE(peer.Handshake(2s));
    peer.Send(peer.Seal("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n"));
    EXPECT_NE(peer.Receive(2s, "\r\n\r\n").find("HTTP/1.1 100 Continue"), std::string::npos);
    // Two records that come at once: the server reads both at a go, and must open the second without the socket.
    std::string records = peer.Seal("{");
    records += peer.Seal("}");
    peer.Send(records);
    EXPECT_EQ(Answers(peer.Receive(2s, ANSWER_END)), 1);
}

// Asked for their bodies by the loop, clients that never send them hold no worker, however many more there are than
// workers: each is asked at once, long before a request's deadline would free a worker for it.
TEST_F(ConnectionLimitsTest, ClientsThatWaitToBeAskedForTheirBodiesHoldNoWorker) {
    const std::string head =
        "POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n";
    std::vector<std::unique_ptr<HostilePeer>> waiting;
    for (size_t i = 0; i < 2 * Limits().workers; ++i) {
        HostilePeer& peer =
            *waiting.emplace_back(std::make_unique<HostilePeer>(fmt::format("127.0.1.{}", 1 + i), Port()));
        ASSERT_TRUE(peer.Handshake(2s));
        peer.Send(peer.Seal(head));
    }
    for (const std::unique_ptr<HostilePeer>& peer : waiting) {
        EXPECT_NE(peer->Receive(500ms, "\r\n\r\n").find("HTTP/1.1 100 Continue"), std::string::npos);
    }
    EXPECT_TRUE(HonestCallSucceeds());
}

// A body that could never fit is refused as soon as its head has come, whether its client waits to be asked for it or
// not, and holds no worker however much of it is sent: the HTTP library would read all that the head declares, to skip
// it, for as long as it took to come.
TEST_F(ConnectionLimitsTest, ABodyThatCouldNeverFitIsRefusedAtOnce) {
    for (const std::string_view expect : {"", "Expect: 100-continue\r\n"}) {
        HostilePeer large = Peer();
        ASSERT_TRUE(large.Handshake(2s));
        large.Send(large.Seal(fmt::format("POST /call HTTP/1.1\r\nContent-Length: 9999999\r\n{}\r\n", expect)));
        EXPECT_TRUE(large.Receive(500ms).starts_with("HTTP/1.1 413 Payload Too Large")) << expect;
    }
    const std::string start =
        "POST /call HTTP/1.1\r\nContent-Length: 9999999\r\n\r\n" + std::string(Limits().RequestBytes(), 'x');
    std::vector<std::unique_ptr<HostilePeer>> senders;
    senders.reserve(2 * Limits().workers);
    for (size_t i = 0; i < 2 * Limits().workers; ++i) {
        HostilePeer& peer =
            *senders.emplace_back(std::make_unique<HostilePeer>(fmt::format("127.0.3.{}", 1 + i), Port()));
        ASSERT_TRUE(peer.Handshake(2s));
        peer.Send(peer.Seal(start));
    }
    const Stopwatch calling;
    EXPECT_TRUE(HonestCallSucceeds());
    EXPECT_LT(calling.Seconds(), std::chrono::duration<double>(Limits().request / 2).count());
}

// Most clients send the whole of a body before they read: the refusal of one that could never fit must outlast the
// rest of it, which a close with bytes unread would answer with a reset, and the refusal with it.
TEST_F(ConnectionLimitsTest, AClientThatSendsAllOfARefusedBodyBeforeItReadsHearsTheRefusal) {
    HostilePeer peer = Peer();
    ASSERT_TRUE(peer.Handshake(2s));
    ASSERT_TRUE(peer.Send(peer.Seal("POST /call HTTP/1.1\r\nContent-Length: 9999999\r\n\r\n")));
    std::this_thread::sleep_for(100ms);  // far longer than the refusal takes
    EXPECT_TRUE(peer.Send(peer.Seal(std::string(size_t{4} << 20, 'x'))));
    EXPECT_TRUE(peer.Receive(2s).starts_with("HTTP/1.1 413 Payload Too Large"));
    EXPECT_TRUE(peer.WaitForCut(2s)) << "the server has closed its side";
}

// What the loop has read ahead the socket will not tell of again: a request that came with the handshake's last
// flight, and two calls that come together once the connection is back from its worker.
TEST_F(ConnectionLimitsTest, WhatWasReadAheadIsServedWithoutAWordMore) {
    HostilePeer peer = Peer();
    ASSERT_TRUE(peer.HandshakeAndSend(REQUEST, 2s));
    EXPECT_EQ(Answers(peer.Receive(2s, ANSWER_END)), 1);
    std::this_thread::sleep_for(50ms);  // far longer than a worker keeps a connection for a call that follows
    peer.Send(peer.Seal(std::string(REQUEST) + std::string(REQUEST)));
    std::string answers = peer.Receive(2s, ANSWER_END);
    if (Answers(answers) < 2) answers += peer.Receive(2s, ANSWER_END);
    EXPECT_EQ(Answers(answers), 2);
}

// A refusal that waiting will end says how long in HTTP's own header too, for any client that reads it.
TEST_F(ConnectionLimitsTest, ARefusalSaysWhenToTryAgain) {
    HostilePeer peer = Peer();
    ASSERT_TRUE(peer.Handshake(2s));
    peer.Send(peer.Seal("POST /busy HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}"));
    const std::string answer = Text::ToLower(peer.Receive(2s, "\r\n\r\nbusy"));
    EXPECT_TRUE(answer.starts_with("http/1.1 429")) << answer;
    EXPECT_NE(answer.find("\r\nretry-after: 42\r\n"), std::string::npos) << answer;
}

// The connection loop once judged these by one reading of the headers and the HTTP library by another: handed on at
// their headers, a worker waited for a body that the loop had not asked for. Now the loop refuses them at once.
TEST_F(ConnectionLimitsTest, AHeadThatCouldEndInMoreThanOnePlaceIsRefusedAtOnce) {
    for (const char* head : {"Transfer-Encoding: identity\r\nContent-Length: 2", "Content-Length : 2",
                             "Content-Length: 2\r\nContent-Length: 5"}) {
        HostilePeer peer = Peer();
        ASSERT_TRUE(peer.Handshake(2s));
        peer.Send(peer.Seal(fmt::format("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n\r\n", head)));
        EXPECT_TRUE(peer.Receive(500ms).starts_with("HTTP/1.1 400 Bad Request")) << head;
    }
    EXPECT_TRUE(Peers().empty());
}

// A head that passes the limit before it ends, a line with no end or countless headers, is refused at once: handed to
// the HTTP library, it held a worker for the rest of a line that never came.
TEST_F(ConnectionLimitsTest, AHeadTooLargeIsRefusedAtOnce) {
    for (const std::string& head :
         {std::string(HttpsLimits().RequestBytes(), 'a'),
          "POST /call HTTP/1.1\r\n" + Repeated("A: b\r\n", HttpsLimits().RequestBytes() / 6)}) {
        HostilePeer peer = Peer();
        ASSERT_TRUE(peer.Handshake(2s));
        peer.Send(peer.Seal(head));
        EXPECT_TRUE(peer.Receive(500ms).starts_with("HTTP/1.1 431 Request Header Fields Too Large"))
            << head.substr(0, 30);
    }
    EXPECT_TRUE(Peers().empty());
}

// Its own groups, not whatever the machine's TLS settings prefer: a stranger cannot make it use a slow one.
TEST_F(ConnectionLimitsTest, HandshakesOnlyInAFastGroup) {
    const auto negotiated = [this](const char* groups) {
        const auto offer = [groups](SSL_CTX& context) { SSL_CTX_set1_groups_list(&context, groups); };
        return Shake(offer, [](SSL& tls) { return SSL_get_negotiated_group(&tls); }).value_or(0);
    };
    EXPECT_EQ(negotiated("P-384:P-521:P-256:X25519"), NID_X25519);
    EXPECT_EQ(negotiated("P-384:P-256"), NID_X9_62_prime256v1);
    EXPECT_EQ(negotiated("X25519:P-256"), NID_X25519);
    EXPECT_EQ(negotiated("P-384:P-521"), 0);
}

// The suite whose hash costs a handshake least, unless the client puts ChaCha20 first, as a phone without AES does.
TEST_F(ConnectionLimitsTest, HandshakesInTheCheapestSuiteThatTheClientTakes) {
    const auto negotiated = [this](const char* suites) {
        const auto offer = [suites](SSL_CTX& context) { SSL_CTX_set_ciphersuites(&context, suites); };
        return Shake(offer, [](SSL& tls) { return std::string(SSL_get_cipher_name(&tls)); }).value_or("");
    };
    EXPECT_EQ(negotiated("TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256:TLS_AES_128_GCM_SHA256"),
              "TLS_AES_128_GCM_SHA256");
    EXPECT_EQ(negotiated("TLS_CHACHA20_POLY1305_SHA256:TLS_AES_128_GCM_SHA256"), "TLS_CHACHA20_POLY1305_SHA256");
    EXPECT_EQ(negotiated("TLS_AES_256_GCM_SHA384"), "TLS_AES_256_GCM_SHA384");
}

// A server started again on its port, as after a change of settings, finds it free.
TEST(HttpsServer, LeavesItsPortFreeWhenItGoes) {
    const KeyPair host = IssueHostCertificate(MakeServerIdentity(), "127.0.0.1");
    const auto answer = [](const PostRequest&) { return Reply{HTTP_STATUS::OK, "ok"}; };
    int port = 0;
    {
        const HttpsServer first({"127.0.0.1", 0, host, {.workers = 2}}, answer);
        port = first.Port();
    }
    EXPECT_NO_THROW(HttpsServer({"127.0.0.1", port, host, {.workers = 2}}, answer));
}

}  // namespace
}  // namespace brimbo::server
