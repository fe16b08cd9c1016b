#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "scenario/broken_hellos.h"
#include "scenario/hostile_peer.h"
#include "server/https/https_server.h"

namespace brimbo::server {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view CALL = "POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\n{}";
constexpr std::string_view ANSWER_END = "\r\n\r\nok";
constexpr int HONEST_PLAYERS = 4;
constexpr int CALLS_EACH = 60;

bool Answered(HostilePeer& player) {
    return player.Send(player.Seal(CALL)) && player.Receive(2s, ANSWER_END).ends_with(ANSWER_END);
}

// Calls on one kept-alive connection: each second one at once, as a worker still holds the connection, and the others
// after it has gone back to wait in the connection loop. Returns how many went unanswered; a connection that was cut
// is made again.
int UnansweredCalls(int port, const std::string& from) {
    int unanswered = 0;
    auto player = std::make_unique<HostilePeer>(from, port);
    for (int call = 0; call < CALLS_EACH; ++call) {
        if (call % 2 == 0) std::this_thread::sleep_for(10ms);  // longer than a worker keeps a connection
        if (player->Handshake(2s) && Answered(*player)) continue;
        ++unanswered;
        player = std::make_unique<HostilePeer>(from, port);
    }
    return unanswered;
}

// An error that one connection's TLS leaves behind on the loop's thread must not make another's "nothing more to read
// yet" look fatal: every honest call is answered.
TEST(BrokenHandshakes, CutNoHonestCallBesideThem) {
    const KeyPair host = IssueHostCertificate(MakeServerIdentity(), "127.0.0.1");
    const HttpsServer server({"127.0.0.1", 0, host, {.workers = 8, .requestsPerConnection = 1'000}},
                             [](const PostRequest&) {
                                 return Reply{HTTP_STATUS::OK, "ok"};
                             });
    const std::jthread stranger(
        [&](const std::stop_token& stop) { SendBrokenHellos("127.0.0.2", server.Port(), stop); });
    std::atomic<int> unanswered = 0;
    {
        std::vector<std::jthread> players;
        players.reserve(HONEST_PLAYERS);
        for (int i = 0; i < HONEST_PLAYERS; ++i) {
            players.emplace_back(
                [&, i] { unanswered += UnansweredCalls(server.Port(), fmt::format("127.0.0.{}", 3 + i)); });
        }
    }
    EXPECT_EQ(unanswered, 0) << "of " << HONEST_PLAYERS * CALLS_EACH;
}

}  // namespace
}  // namespace brimbo::server
