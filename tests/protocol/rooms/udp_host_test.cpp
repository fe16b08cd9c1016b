// Real sockets on loopback: what a listening host lets strangers do.
#include "protocol/rooms/udp_host.h"

#include <gmock/gmock.h>

#include <atomic>
#include <deque>
#include <thread>

#include "base/owned.h"
#include "protocol/rooms/connect_cookie.h"
#include "protocol/rooms/room_messages.h"
#include "scenario/measuring.h"
#include "scenario/online/hand_made_peer.h"

namespace brimbo {
namespace {

using HandMade::Loopback;

constexpr double WAIT_SECONDS = 6;  // longer than a dial may take
// Well inside the transport's own time-out of five seconds, so that only the guard can have dropped a peer by then.
constexpr double GUARD_SECONDS = 2;

/// Counts what happens on a host, and echoes what arrives.
struct Echo final : UdpHost::Listener {
    explicit Echo(UdpHost& host) : host(host) {}
    void OnConnected(UdpHost::Peer) override { ++connected; }
    void OnPacket(UdpHost::Peer peer, PacketView packet) override {
        ++packets;
        // Sends the packet back from within the callback, on whichever thread is servicing the
        // host.
        if (echoes) host.Send(peer, packet, Delivery::RELIABLE);
    }
    void OnDisconnected(UdpHost::Peer) override { ++disconnected; }

    UdpHost& host;
    // Switched off on the dialling side; with both ends echoing, one packet would go back and
    // forth without end.
    bool echoes = true;
    // The counters are atomic because the fixture's server counts on its own thread while the test
    // reads them.
    std::atomic<int> connected = 0;
    std::atomic<int> packets = 0;
    std::atomic<int> disconnected = 0;
};

/// A game's host dialling from an address of its own.
struct Dialler {
    // Port 0 lets the system choose a free one, so several diallers can share an address.
    Dialler(enet_uint32 from, size_t peers) : host(UdpAddress{from, 0}, peers, 64 * 1024) { listener.echoes = false; }
    // Declared before the listener, which keeps a reference to it.
    UdpHost host;
    Echo listener{host};
};

class UdpHostTest : public testing::Test {
protected:
    // The limits are kept small so that a test reaches them quickly: a third connection from one
    // address is already too many, and a connect left unfinished is forgotten after 300 ms.
    static constexpr UdpGuard GUARD{
        .connectionsPerAddress = 2, .heldBytesPerPeer = 64 * 1024, .handshakeMilliseconds = 300};

    // Services the diallers and the peers made by hand until the condition holds, and returns
    // false if the time runs out first. The server is not serviced here, as it has a thread of its
    // own. The diallers live in a deque because adding another there leaves references to the
    // earlier ones valid.
    bool Await(const std::function<bool()>& done, std::deque<Dialler>& diallers, double seconds = WAIT_SECONDS) {
        for (const Stopwatch clock; clock.Seconds() < seconds;) {
            for (Dialler& dialler : diallers) dialler.host.Service(1, dialler.listener);
            for (auto& [host, peer] : raw) {
                ENetEvent event;
                while (enet_host_service(host.get(), &event, 0) > 0) {
                    // ENet hands a received packet over to the caller, who has to destroy it.
                    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
                }
            }
            if (done()) return true;
        }
        return false;
    }

    ENetAddress Server() const { return {Loopback(0, 0), server.Port()}; }

    /// A peer by hand, connected with a good cookie.
    ENetPeer& RawPeer(enet_uint32 from) {
        const ENetAddress bind{from, 0};
        // A deque keeps this reference good when more peers are added. The host is destroyed along
        // with its entry.
        auto& [host, peer] = raw.emplace_back(enet_host_create(&bind, 1, HandMade::CHANNELS, 0, 0), nullptr);
        const ENetAddress server = Server();
        // The cookie is fetched through the very socket that will connect, since it counts only
        // for the address that asked for it. It travels as the data of the connect.
        peer = enet_host_connect(host.get(), &server, HandMade::CHANNELS, HandMade::Cookies({host->socket}, server)[0]);
        // The connection is only begun at this point; Await has to service the host before it can
        // complete.
        return *peer;
    }

    UdpHost server{UdpAddress{Loopback(0, 0), 0}, 16, 1200, GUARD};
    Echo serverSide{server};
    // Declared after the server and its listener, so that the thread starts once both exist, and
    // is stopped and joined before either is destroyed.
    std::jthread serving{[this](const std::stop_token& stop) {
        while (!stop.stop_requested()) server.Service(1, serverSide);
    }};
    std::deque<std::pair<Owned<ENetHost, enet_host_destroy>, ENetPeer*>> raw;
};

TEST_F(UdpHostTest, OnlyAConnectWithTheCookieOfItsOwnAddressIsAnswered) {
    const ENetSocket asker = HandMade::OpenSocket(Loopback(1, 0));
    const ENetSocket other = HandMade::OpenSocket(Loopback(1, 1));
    const uint32_t cookie = HandMade::Cookies({asker}, Server())[0];
    // The first case below sends 0 as the lack of a cookie, which would prove nothing if 0 were
    // the real one.
    ASSERT_NE(cookie, 0U);
    struct Case {
        ENetSocket from;
        uint32_t data;
        bool answered;
    };
    // In turn: no cookie, a real cookie from the wrong socket, a wrong one from the right socket,
    // and the right pair. Only the last may get an answer, however brief the wait.
    for (const auto& [from, data, answered] : {Case{other, 0, false}, Case{other, cookie, false},
                                               Case{asker, cookie + 1, false}, Case{asker, cookie, true}}) {
        HandMade::SendConnect(from, Server(), data, 7);
        EXPECT_EQ(HandMade::HearsBack(from, 0.2), answered) << data;
    }
    enet_socket_destroy(asker);
    enet_socket_destroy(other);
}

// The connects that never finish fill the address's share, until they are forgotten.
TEST_F(UdpHostTest, HalfOpenConnectsAreForgottenAndOneAddressGetsOnlyItsShare) {
    const ENetSocket silent = HandMade::OpenSocket(Loopback(1, 0));
    const uint32_t cookie = HandMade::Cookies({silent}, Server())[0];
    // Two connects with different ids use up the whole share of this address, and the silent
    // socket never goes on to finish them.
    for (uint32_t id = 1; id <= GUARD.connectionsPerAddress; ++id) HandMade::SendConnect(silent, Server(), cookie, id);
    std::deque<Dialler> diallers;
    // Dials from the same address as the silent socket, so its three connects compete for the same
    // share. Two of them succeed once the unfinished ones are forgotten, and the third has to
    // fail.
    Dialler& crowd = diallers.emplace_back(Loopback(1, 0), 3);
    for (int i = 0; i < 3; ++i) crowd.host.Connect({Loopback(0, 0), server.Port()});

    // Each dial ends in exactly one of the two counts, so a sum of 3 means that all are decided.
    EXPECT_TRUE(Await([&] { return crowd.listener.connected + crowd.listener.disconnected == 3; }, diallers));
    EXPECT_EQ(crowd.listener.connected, 2);
    // The unfinished connects were never reported to the listener.
    EXPECT_EQ(serverSide.connected, 2);
    enet_socket_destroy(silent);
}

TEST_F(UdpHostTest, AHoarderIsDroppedWhileAnHonestPeerKeepsTalking) {
    std::deque<Dialler> diallers;
    Dialler& honest = diallers.emplace_back(Loopback(2, 0), 1);
    const UdpHost::Peer line = honest.host.Connect({Loopback(0, 0), server.Port()});
    ENetPeer& hoarder = RawPeer(Loopback(3, 0));
    ASSERT_TRUE(Await([&] { return serverSide.connected == 2; }, diallers));

    // A few kilobytes of payload, far below what the transport itself would refuse.
    HandMade::Hoard(hoarder, 1'000);
    const Packet hello = {1, 2, 3};
    int sent = 0;
    std::optional<int> sentBeforeTheDrop;
    ASSERT_TRUE(Await(
        [&] {
            // Sends the next packet only when all earlier ones have come back, so the number sent
            // grows only while the server keeps answering.
            if (honest.listener.packets == sent) honest.host.Send(line, hello, Delivery::RELIABLE), ++sent;
            if (serverSide.disconnected == 1 && !sentBeforeTheDrop) sentBeforeTheDrop = sent;
            // If the hoarder was dropped when 40 packets had been sent, the wait ends at 46: the
            // honest line has to go on working after the drop, not just up to it.
            return sentBeforeTheDrop && sent > *sentBeforeTheDrop + 5;
        },
        diallers, GUARD_SECONDS));
    EXPECT_EQ(serverSide.disconnected, 1);
    EXPECT_EQ(honest.listener.disconnected, 0);
}

TEST(UdpDialTest, ADialAsksForItsCookieAgainUntilTheServerAnswers) {
    // The host is destroyed at the end of this statement. It serves only to find a port that is
    // free and that nobody listens on for now.
    const uint16_t port = UdpHost(UdpAddress{Loopback(0, 0), 0}, 1, 1200).Port();
    Dialler dialler(Loopback(2, 0), 1);
    dialler.host.Connect({Loopback(0, 0), port});
    for (const Stopwatch clock; clock.Seconds() < 0.5;) dialler.host.Service(1, dialler.listener);  // nobody there

    UdpHost server(UdpAddress{Loopback(0, 0), port}, 4, 1200);
    Echo serverSide{server};
    for (const Stopwatch clock; clock.Seconds() < WAIT_SECONDS && dialler.listener.connected == 0;) {
        // There is no serving thread in this test, so both ends are serviced in turn.
        server.Service(1, serverSide);
        dialler.host.Service(0, dialler.listener);
    }
    EXPECT_EQ(dialler.listener.connected, 1);
}

// What a socket hears within the time, if anything.
std::optional<Packet> Hear(ENetSocket socket, double seconds) {
    std::array<uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> bytes{};
    for (const Stopwatch clock; clock.Seconds() < seconds;) {
        ENetAddress from{};
        ENetBuffer buffer{bytes.data(), bytes.size()};
        // Nothing received and an error are treated alike: it tries again until the time is up.
        if (const int size = enet_socket_receive(socket, &from, &buffer, 1); size > 0) {
            return Packet(bytes.begin(), bytes.begin() + size);
        }
    }
    return std::nullopt;
}

// Both ways: a server tells a game of another version which one it speaks, and a game that is told so stops at once.
TEST_F(UdpHostTest, AServerAndAGameOfDifferentVersionsSaySoRatherThanFallSilent) {
    const ENetSocket oldGame = HandMade::OpenSocket(Loopback(4, 0));
    const ENetAddress server = Server();
    constexpr auto OURS = static_cast<uint32_t>(msg::PROTOCOL_VERSION);
    // Older and newer versions are both answered, and with the server's own version, not with the
    // one that asked.
    for (const uint32_t version : {0U, OURS - 1, OURS + 1}) {
        Packet request = ConnectCookie::Request(version);
        const ENetBuffer buffer{request.data(), request.size()};
        enet_socket_send(oldGame, &server, &buffer, 1);
        const auto answer = Hear(oldGame, 1);
        ASSERT_TRUE(answer) << version;
        EXPECT_EQ(ConnectCookie::ReadOtherVersion(*answer), OURS) << version;
    }
    enet_socket_destroy(oldGame);

    const ENetSocket newServer = HandMade::OpenSocket(Loopback(5, 0));
    ENetAddress newAddress{};
    // The socket was opened without a fixed port, so the one it got has to be read back before the
    // game can dial it.
    enet_socket_get_address(newServer, &newAddress);
    std::deque<Dialler> diallers;
    Dialler& game = diallers.emplace_back(Loopback(5, 1), 1);
    const UdpHost::Peer line = game.host.Connect({newAddress.host, newAddress.port});
    // The game's host has not been serviced yet, so Connect itself must have sent this first
    // request.
    const auto request = Hear(newServer, 1);
    ASSERT_TRUE(request && ConnectCookie::IsRequest(*request));
    EXPECT_EQ(ConnectCookie::VersionOf(*request), OURS);
    Packet refusal = ConnectCookie::OtherVersion(OURS + 1);
    const ENetBuffer buffer{refusal.data(), refusal.size()};
    const ENetAddress gameAddress{Loopback(5, 1), game.host.Port()};
    enet_socket_send(newServer, &gameAddress, &buffer, 1);
    // The wait is the short one, so a dial that merely ran out of patience later would not pass.
    EXPECT_TRUE(Await([&] { return game.listener.disconnected == 1; }, diallers, GUARD_SECONDS));
    // The version can still be asked for after the line has been reported as disconnected.
    EXPECT_EQ(game.host.ServerVersion(line), OURS + 1);
    enet_socket_destroy(newServer);
}

}  // namespace
}  // namespace brimbo
