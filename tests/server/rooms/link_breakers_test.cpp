// The real server's rooms beside peers that break the transport's rules by hand, while two honest players talk.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/file.h"
#include "scenario/online/deaf_peer.h"
#include "scenario/online/fragment_liar.h"
#include "scenario/online/hand_made_peer.h"
#include "scenario/process_usage.h"
#include "scenario/room_pair.h"
#include "scenario/room_tickets.h"
#include "scenario/server_process.h"
#include "support/wait_until.h"

namespace brimbo {
namespace {

using HandMade::Loopback;
using namespace std::chrono_literals;

// A sanitizer's runtime maps memory of its own as it goes, which a bound on the address space would refuse.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

constexpr size_t PEERS_AN_ADDRESS = 8;  // all that the server lets one address hold
constexpr double RELAY_SECONDS = 2;     // far longer than a word takes between two players on loopback
constexpr double ATTACK_SECONDS = 5;
// Room to grow beyond what the server has mapped once it serves, far more than its rooms and calls need, and far less
// than the fragments would cost it if it kept them: 20 MB for each datagram.
constexpr double SPARE_MEGABYTES = 512;

ENetAddress RoomsOf(const ServerProcess& server) {
    return {Loopback(0, 0), static_cast<enet_uint16>(server.RoomsPort())};
}

void BoundAddressSpace(pid_t process, double megabytes) {
    const auto bytes = static_cast<rlim_t>(megabytes * 1024 * 1024);
    const rlimit limit{bytes, bytes};
    ASSERT_EQ(prlimit(process, RLIMIT_AS, &limit, nullptr), 0);
}

// A fragment that claims a million brothers would have the server keep 128 kB of bits for one byte of payload.
TEST(LinkBreakers, FragmentsWhoseCountsLieCostTheServerNothing) {
    const TemporaryFolder home;
    ServerProcess server(home.Path());
    RoomPair pair(server.Access());
    // With the sanitizers the server only reads the lies, which they watch.
    if (!SANITIZED) {
        BoundAddressSpace(server.Process().Id(), ProcessMegabytes(server.Process().Id(), "VmSize:") + SPARE_MEGABYTES);
    }
    std::deque<FragmentLiar> liars;
    std::vector<ENetSocket> sockets;
    sockets.reserve(PEERS_AN_ADDRESS);
    for (size_t i = 0; i < PEERS_AN_ADDRESS; ++i) sockets.push_back(liars.emplace_back(Loopback(6, 0)).Socket());
    const std::vector<uint32_t> cookies = HandMade::Cookies(sockets, RoomsOf(server));
    for (size_t i = 0; i < liars.size(); ++i) liars[i].Dial(RoomsOf(server), cookies[i]);

    const auto allLied = [&] { return std::ranges::all_of(liars, [](const auto& liar) { return liar.sent > 0; }); };
    for (const Stopwatch clock; !allLied() && clock.Seconds() < ATTACK_SECONDS;) {
        for (FragmentLiar& liar : liars) liar.Step();
    }
    ASSERT_TRUE(allLied());
    EXPECT_TRUE(pair.Exchange(RELAY_SECONDS));
    EXPECT_TRUE(server.Process().IsRunning());
}

// What the kernel has dropped for the socket at that local port on 127.0.0.1, from its table of UDP sockets.
std::optional<uint64_t> KernelDrops(int port) {
    std::ifstream table("/proc/net/udp");
    const std::string local = fmt::format("0100007F:{:04X}", port);
    for (std::string line; std::getline(table, line);) {
        std::istringstream fields(line);
        const std::vector<std::string> words{std::istream_iterator<std::string>(fields), {}};
        if (words.size() > 1 && words[1] == local) return std::stoull(words.back());
    }
    return std::nullopt;
}

// Each empty datagram would end the transport's reading for a pass over every peer, which a flood of them turns into
// a stall for all. The kernel drops them before they wake the server.
TEST(LinkBreakers, EmptyDatagramsNeverReachTheServer) {
    constexpr uint64_t EMPTY = 100;
    const TemporaryFolder home;
    ServerProcess server(home.Path());
    RoomPair pair(server.Access());
    const auto before = KernelDrops(server.RoomsPort());
    ASSERT_TRUE(before);
    const ENetSocket flood = HandMade::OpenSocket(Loopback(6, 0));
    const ENetAddress rooms = RoomsOf(server);
    const ENetBuffer nothing{nullptr, 0};
    for (uint64_t i = 0; i < EMPTY; ++i) enet_socket_send(flood, &rooms, &nothing, 1);
    // Loopback hands a datagram on in the kernel's own time.
    EXPECT_TRUE(WaitUntil([&] { return KernelDrops(server.RoomsPort()) == *before + EMPTY; }, 2s));
    EXPECT_NE(HandMade::Cookies({flood}, rooms).front(), 0U) << "a datagram with something in it is kept";
    EXPECT_TRUE(pair.Exchange(RELAY_SECONDS));
    enet_socket_destroy(flood);
}

// Without ever taking what it is sent, a peer keeps its connection with acknowledgements of what was never sent, and
// has the server queue for it whatever its room writes. The server lets it go once it owes it too much, long before
// the transport's own patience would run out.
TEST(LinkBreakers, APeerThatTakesNothingIsDroppedWhileTheHonestTalkOn) {
    constexpr double OWING_SECONDS = 3;  // the writes fill the queue in some 1.3 s; the transport gives up after 5.8
    constexpr double WATCH_SECONDS = 12;
    constexpr double WORD_SECONDS = 0.1;
    const TemporaryFolder home;
    ServerProcess server(home.Path());
    RoomPair pair(server.Access());
    const std::string ticket =
        GuestRoomTickets(server.Access(), 1, [](size_t) { return DottedLoopback(0x70000 + 1); }).front();
    DeafPeer deaf(Loopback(7, 0), "deaf", ticket);
    deaf.Dial(RoomsOf(server), HandMade::Cookies({deaf.Socket()}, RoomsOf(server)).front());
    const Packet write = DeafPeer::LongWrite();
    for (const Stopwatch clock; !deaf.Seated() && clock.Seconds() < ATTACK_SECONDS;) deaf.Step(write);
    ASSERT_TRUE(deaf.Seated());

    int unheard = 0;
    Stopwatch sinceWord;
    for (const Stopwatch clock; !deaf.Dropped() && clock.Seconds() < WATCH_SECONDS;) {
        deaf.Step(write);
        if (sinceWord.Seconds() < WORD_SECONDS) continue;
        unheard += pair.Exchange(RELAY_SECONDS) ? 0 : 1;
        sinceWord = {};
    }
    EXPECT_TRUE(deaf.Dropped());
    EXPECT_LT(deaf.KeptSeconds(), OWING_SECONDS);
    EXPECT_EQ(unheard, 0);
    EXPECT_TRUE(pair.Exchange(RELAY_SECONDS));
}

}  // namespace
}  // namespace brimbo
