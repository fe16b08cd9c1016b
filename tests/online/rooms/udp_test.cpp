// Real sockets and real time.
#include <thread>

#include "online/rooms/udp_link.h"
#include "room_fixture.h"
#include "scenario/frames.h"
#include "scenario/online/lossy_proxy.h"
#include "server/rooms/room_server.h"

namespace brimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Puts a real server on loopback under the clients of the base fixture. Both members are optional
// so that a test can take the server away, and so that the proxy can be built later from the
// server's port. The proxy is declared last and therefore goes first.
class UdpRoomTest : public RoomTest {
protected:
    static bool Await(const std::function<bool()>& done) { return RunUntilRealTime(done, 30, 1); }

    void Dial(TestClient& client, const std::string& address) {
        // The connector checks the address when it is built, and calling it yields the link for
        // the client.
        client.Connect(UdpConnector(address)());
        ASSERT_TRUE(Await([&] { return client.session.Connection().IsConnected(); }));
    }

    /// The guest comes through the proxy.
    void MeetOverUdp(NetworkConditions conditions) {
        proxy.emplace(udpServer->Port(), conditions);
        Dial(host, fmt::format("localhost:{}", udpServer->Port()));
        Dial(guest, proxy->Address());
        host.session.CreateRoom("room", {});
        // The room must exist before the guest asks for it, or the join would fail.
        ASSERT_TRUE(Await([&] { return host.session.InRoom(); }));
        guest.session.JoinRoom("room");
        // The guest can be in the room before the host has heard of it, so both sides are awaited
        // before the journals are emptied.
        ASSERT_TRUE(Await([&] { return guest.session.InRoom() && host.session.HasPeers(); }));
        host.Heard();
        guest.Heard();
    }

    std::optional<server::RoomServer> udpServer{
        server::RoomServer::Settings{.host = "127.0.0.1", .limits = {.clients = 8}}};
    std::optional<LossyProxy> proxy;
};

TEST_F(UdpRoomTest, CallsArriveInOrderThroughLossEvenAfterTheSenderHasDisconnected) {
    MeetOverUdp({.delay = 0.075f, .jitter = 0.02f, .loss = 0.1f});
    NetworkObject& view = guest.Spawn("Prefab/Probe");
    std::vector<std::string> expected;
    for (int i = 0; i < 60; ++i) {
        view.Call("Say", Target::OTHERS, std::to_string(i));
        expected.push_back(fmt::format("{} from 2", i));
        RunFrames(1);
    }
    // A delay of 75 ms each way makes about 150 ms there and back, so this shows that the proxy's
    // conditions are really in force.
    EXPECT_GT(guest.session.Connection().Ping(), 100);
    // The last calls were sent only a frame ago and may still be on their way or lost. They must
    // arrive all the same.
    guest.session.Disconnect();

    ASSERT_TRUE(Await([&] { return !host.session.HasPeers(); }));
    expected.insert(expected.end(), {"gone", "Guest left as nobody"});
    // The whole journal is compared, so a call that was lost, doubled or out of order fails here.
    EXPECT_EQ(host.Heard(), expected);
    EXPECT_THAT(guest.Heard(), IsEmpty());
}

// No frame runs for longer than the server waits, and only the guest's line is really dead.
TEST_F(UdpRoomTest, ASilentClientTimesOutButOneThatIsOnlyBusyDoesNot) {
    MeetOverUdp({});
    proxy->Cut();
    // The sleep holds up both clients alike, as no frame runs in this thread meanwhile. The host
    // must come through it without a "lost" of its own.
    std::this_thread::sleep_for(std::chrono::seconds(11));

    ASSERT_TRUE(Await([&] { return !host.session.HasPeers() && !guest.session.InRoom(); }));
    EXPECT_THAT(host.Heard(), ElementsAre("Guest left as nobody"));
    EXPECT_THAT(guest.Heard(), ElementsAre("lost"));
}

TEST_F(UdpRoomTest, AServerThatHasGoneIsReportedOnceAsLostAndThenAsUnreachable) {
    // The port is read now because the server is gone by the time the address is dialled again.
    const std::string address = fmt::format("127.0.0.1:{}", udpServer->Port());
    Dial(host, address);
    udpServer.reset();
    ASSERT_TRUE(Await([&] { return !host.session.Connection().IsConnected(); }));

    host.Connect(UdpConnector(address)());
    // Looks at the journal itself, since Heard() would empty it and the two lines could not be
    // compared together.
    ASSERT_TRUE(Await([&] { return host.journal.size() == 2; }));
    EXPECT_THAT(host.Heard(), ElementsAre("lost", "unreachable"));
}

TEST_F(UdpRoomTest, BadAddressesAndBusyPortsAreErrors) {
    // Port 0 and anything above 65535 are refused, as are letters after the digits. The
    // constructor throws, before any link is made.
    for (const char* address : {"", "host", "host:", ":5000", "host:0", "host:70000", "host:50x"}) {
        EXPECT_THROW(UdpConnector(address), std::invalid_argument) << address;
    }
    EXPECT_THROW(server::RoomServer({.host = "127.0.0.1", .port = udpServer->Port()}), std::runtime_error);
}

}  // namespace
}  // namespace brimbo
