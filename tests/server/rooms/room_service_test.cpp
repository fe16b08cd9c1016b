// The server as a client that ignores the rules sees it. What honest clients see is tested with the client.
#include <gtest/gtest.h>

#include "protocol/rooms/room_messages.h"
#include "server/rooms/local_room_server.h"

namespace brimbo::server {
namespace {

class RawClient {
public:
    explicit RawClient(LocalRoomServer& server) : _link(server.Connect()) { Send(msg::Hello{.gameVersion = "1"}); }

    void Send(const msg::FromClient& message) { SendBytes(msg::Encode(message)); }
    void SendBytes(const Packet& packet) { _link->Send(packet, Delivery::RELIABLE); }
    void Leave() { _link->Close(); }
    bool IsDropped() const { return _link->Status() == LinkStatus::CLOSED; }

    /// Lets time pass, and returns the messages of one kind that came since the last call, with their senders.
    template <class Message>
    std::vector<std::pair<PlayerId, Message>> Take(float seconds = 0) {
        std::vector<Packet> packets;
        _link->Service(seconds, packets);
        std::vector<std::pair<PlayerId, Message>> taken;
        for (const Packet& packet : packets) {
            const auto [sender, body] = msg::DecodeFromServer(packet);
            if (const auto* message = std::get_if<Message>(&body)) taken.emplace_back(sender, *message);
        }
        return taken;
    }

private:
    std::unique_ptr<RoomLink> _link;
};

constexpr ObjectId BALL = 1;
constexpr ObjectId HOSTS = 1001;
constexpr ObjectId GUESTS = 2001;

struct Pair {
    Pair(LocalRoomServer& server, const std::string& name) : host(server), guest(server) {
        host.Send(msg::CreateRoom{"host", name, {.emptyRoomMilliseconds = 5}});
        guest.Send(msg::JoinRoom{"guest", name});
        host.Send(msg::Spawn{HOSTS});
    }

    RawClient host;
    RawClient guest;
};

TEST(RoomService, DropsAClientThatBreaksTheProtocolAndNoOtherRoomNotices) {
    const auto repeat = [](int count, auto make) {
        return [=](RawClient& client) {
            for (int i = 0; i < count; ++i) client.Send(make(i));
        };
    };
    const auto once = [&](msg::FromClient message) { return repeat(1, [=](int) { return message; }); };
    const std::pair<const char*, std::function<void(RawClient&)>> breaches[] = {
        {"garbage",
         [](RawClient& client) {
             client.SendBytes({0xFF, 0xFF});
         }},
        {"an oversized message", [](RawClient& client) { client.SendBytes(Packet(5000)); }},
        {"a second greeting", once(msg::Hello{})},
        {"a second room", once(msg::CreateRoom{})},
        {"a room object from a guest", once(msg::Spawn{GUESTS, true})},
        {"an id from the host's block", once(msg::Spawn{HOSTS + 1})},
        {"an id twice", repeat(2, [](int) { return msg::Spawn{GUESTS}; })},
        {"removing the host's character", once(msg::Despawn{HOSTS})},
        {"too many objects", repeat(65, [](int i) { return msg::Spawn{GUESTS + i}; })},
        {"too many properties", repeat(33,
                                       [](int i) {
                                           return msg::UpdateRoom{.properties = {{std::to_string(i), 0}}};
                                       })},
        {"a flood", repeat(1100, [](int) { return msg::Call{BALL}; })},
    };

    LocalRoomServer server;
    Pair bystanders(server, "next door");
    for (const auto& [name, breach] : breaches) {
        SCOPED_TRACE(name);
        Pair pair(server, name);
        breach(pair.guest);
        EXPECT_TRUE(pair.guest.IsDropped());
        EXPECT_EQ(pair.host.Take<msg::PlayerLeft>().size(), 1u);

        bystanders.host.Send(msg::Call{BALL});
        EXPECT_EQ(bystanders.guest.Take<msg::Call>().size(), 1u);
    }
}

TEST(RoomService, DropsAClientThatSkipsAStep) {
    LocalRoomServer server;
    for (const msg::FromClient& first :
         std::vector<msg::FromClient>{msg::JoinRoom{}, msg::Call{BALL}, msg::Hello{999}}) {
        const auto link = server.Connect();
        link->Send(msg::Encode(first), Delivery::RELIABLE);
        EXPECT_EQ(link->Status(), LinkStatus::CLOSED) << first.index();
    }
}

TEST(RoomService, PutsUpWithABusyClientForAsLongAsItPlays) {
    LocalRoomServer server;
    Pair pair(server, "room");
    for (int frame = 0; frame < 3600; ++frame) {
        pair.guest.Send(msg::Call{BALL});
        pair.guest.Take<msg::Call>(1.0f / 60);
    }
    EXPECT_FALSE(pair.guest.IsDropped());
}

TEST(RoomService, PassesOnStateFromTheOwnerOnly) {
    LocalRoomServer server;
    Pair pair(server, "room");
    const msg::States everything{0, {{BALL}, {HOSTS}, {GUESTS}}};
    pair.guest.Send(everything);
    EXPECT_TRUE(pair.host.Take<msg::States>().empty());

    pair.guest.Send(msg::TakeOwnership{BALL});
    pair.guest.Send(msg::TakeOwnership{HOSTS});
    pair.guest.Send(everything);
    pair.host.Send(everything);
    for (const auto& [client, sender, object] : {std::tuple(&pair.host, 2, BALL), std::tuple(&pair.guest, 1, HOSTS)}) {
        const auto states = client->Take<msg::States>();
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0].first, sender);
        ASSERT_EQ(states[0].second.objects.size(), 1u);
        EXPECT_EQ(states[0].second.objects[0].object, object);
    }
}

TEST(RoomService, RemovesARoomOnceItHasStoodEmptyForItsTime) {
    LocalRoomServer server;
    Pair pair(server, "room");
    RawClient onlooker(server);
    pair.host.Leave();
    onlooker.Take<msg::Call>(1);
    pair.guest.Leave();
    onlooker.Take<msg::Call>(0.004f);
    EXPECT_EQ(server.RoomCount(), 1u);
    onlooker.Take<msg::Call>(0.002f);
    EXPECT_EQ(server.RoomCount(), 0u);
}

}  // namespace
}  // namespace brimbo::server
