#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "online/http/http_client.h"
#include "scenario/hostile_peer.h"
#include "server/https/https_server.h"

namespace brimbo::server {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view REQUEST = "POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";

// A real server with limits short enough to watch, whose answer is "ok".
class ConnectionLimitsTest : public testing::Test {
protected:
    HttpsLimits Limits() const {
        return {.workers = 8, .connectionsPerAddress = 2, .handshake = 1s, .request = 1s, .requestsPerConnection = 3};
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

    static int Answers(const std::string& received) {
        int count = 0;
        for (size_t at = 0; (at = received.find("HTTP/1.1 200", at)) != std::string::npos; ++at) ++count;
        return count;
    }

private:
    Reply Serve(const PostRequest& request) {
        const std::scoped_lock lock(_lock);
        _peers.push_back(request.peer);
        return {HTTP_STATUS::OK, "ok"};
    }

    mutable std::mutex _lock;
    std::vector<uint32_t> _peers;
    KeyPair _host = IssueHostCertificate(MakeServerIdentity(), "127.0.0.1");
    HttpsServer _https{{"127.0.0.1", 0, _host, Limits()}, std::bind_front(&ConnectionLimitsTest::Serve, this)};
};

// A byte every 200 ms never waits long enough for one read to time out.
TEST_F(ConnectionLimitsTest, AHandshakeOrARequestThatTricklesInIsCutAtItsDeadline) {
    HostilePeer hello = Peer();
    HostilePeer request = Peer("127.0.0.3");
    ASSERT_TRUE(request.Handshake(2s));
    const std::string records = request.Seal(REQUEST);
    const std::string client = HostilePeer::ClientHello();
    bool cut = false;
    for (size_t i = 0; i < 25 && !cut; ++i) {
        hello.Send(client.substr(i, 1));
        request.Send(records.substr(i, 1));
        cut = hello.WaitForCut(200ms);
    }
    EXPECT_TRUE(cut);
    EXPECT_TRUE(request.WaitForCut(2s));
    EXPECT_TRUE(Peers().empty());
}

TEST_F(ConnectionLimitsTest, EachRequestHasItsOwnDeadlineAndAConnectionServesOnlySoMany) {
    HostilePeer peer = Peer();
    ASSERT_TRUE(peer.Handshake(2s));
    for (int i = 0; i < 2; ++i) {
        const std::string records = peer.Seal(REQUEST);
        // Half now and half later, well within the deadline; the two together take longer than it.
        peer.Send(records.substr(0, records.size() / 2));
        std::this_thread::sleep_for(300ms);
        peer.Send(records.substr(records.size() / 2));
        EXPECT_EQ(Answers(peer.Receive(500ms)), 1);
    }
    // The third is the last; a fourth, in a record of its own well within the idle time, is never read.
    EXPECT_TRUE(peer.Send(peer.Seal(REQUEST)));
    EXPECT_EQ(Answers(peer.Receive(500ms)), 1);
    peer.Send(peer.Seal(REQUEST));
    EXPECT_EQ(Answers(peer.Receive(500ms)), 0);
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
    for (int i = 0; i < 20; ++i) peers.push_back(std::make_unique<HostilePeer>("127.0.0.2", Port()));
    std::this_thread::sleep_for(300ms);
    const auto cut = std::ranges::partition(peers, [](const auto& peer) { return !peer->WaitForCut(0ms); });
    EXPECT_EQ(cut.size(), 18);
    EXPECT_TRUE(HonestCallSucceeds());
    EXPECT_EQ(Peers(), std::vector<uint32_t>{0x7F000001});

    peers.front().reset();
    std::this_thread::sleep_for(100ms);
    HostilePeer another = Peer();
    EXPECT_TRUE(another.Handshake(2s));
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
    std::this_thread::sleep_for(300ms);  // for the server to take all of them up before the honest call
    EXPECT_TRUE(HonestCallSucceeds());
    EXPECT_TRUE(std::ranges::none_of(trickling, [](const auto& peer) { return peer->WaitForCut(0ms); }));
    EXPECT_TRUE(Peers() == std::vector<uint32_t>{0x7F000001});
}

// The connection loop hands on a request whose client waits to be asked for its body.
TEST_F(ConnectionLimitsTest, AClientThatWaitsToSendItsBodyIsAskedForIt) {
    HostilePeer peer = Peer();
    ASSERT_TRUE(peer.Handshake(2s));
    peer.Send(peer.Seal("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n"));
    EXPECT_NE(peer.Receive(300ms).find("HTTP/1.1 100 Continue"), std::string::npos);
    peer.Send(peer.Seal("{}"));
    EXPECT_EQ(Answers(peer.Receive(300ms)), 1);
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

// Its own groups, not whatever the machine's TLS settings prefer: a stranger cannot make it use a slow one.
TEST_F(ConnectionLimitsTest, HandshakesOnlyInAFastGroup) {
    const auto negotiated = [this](const char* groups) {
        const HostilePeer peer = Peer();
        const Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
        SSL_CTX_set1_groups_list(context.get(), groups);
        const Owned<SSL, SSL_free> tls(SSL_new(context.get()));
        SSL_set_fd(tls.get(), peer.Socket());
        return SSL_connect(tls.get()) == 1 ? SSL_get_negotiated_group(tls.get()) : 0;
    };
    EXPECT_EQ(negotiated("P-384:P-521:P-256:X25519"), NID_X25519);
    EXPECT_EQ(negotiated("P-384:P-256"), NID_X9_62_prime256v1);
    EXPECT_EQ(negotiated("X25519:P-256"), NID_X25519);
    EXPECT_EQ(negotiated("P-384:P-521"), 0);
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
