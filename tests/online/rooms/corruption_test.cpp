#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "room_fixture.h"
#include "scenario/frames.h"
#include "support/forwarding_link.h"

namespace brimbo {
namespace {

/// Changes a byte in some of the packets that pass, either way. What comes out is nearly valid, which goes deeper
/// into both sides than noise would.
class CorruptingLink final : public ForwardingLink {
public:
    CorruptingLink(std::unique_ptr<RoomLink> link, uint64_t seed) : ForwardingLink(std::move(link)), _random(seed) {}

    void Service(float frameSeconds, std::vector<Packet>& arrived) override {
        _link->Service(frameSeconds, arrived);
        for (Packet& packet : arrived) Corrupt(packet);
    }
    void Send(PacketView bytes, Delivery delivery) override {
        Packet packet(bytes.begin(), bytes.end());
        Corrupt(packet);
        _link->Send(packet, delivery);
    }

private:
    void Corrupt(Packet& packet) {
        if (_random.Range(0, 10) != 0) return;
        const int largest = _random.Range(0, 2) == 0 ? 12 : 255;  // tags, ids and counts are small numbers
        packet[_random.Range(0, static_cast<int>(packet.size()))] = static_cast<uint8_t>(_random.Range(0, largest + 1));
    }

    RandomStream _random;
};

// Any exception that gets as far as the frame loop fails the test.
TEST_F(RoomTest, CorruptedMessagesUpsetNeitherTheServerNorTheOtherPlayer) {
    Log::Threshold(Log::Level::ERROR);
    Template::Define("Prefab/Walker", R"({"Probe": {}, "PositionSync": {"rotation": true},
        "NetworkObject": {"spawnable": true, "observed": ["Probe", "PositionSync"]}})");
    for (int round = 0; round < 2000; ++round) {
        host.Connect(server.Connect());
        guest.Connect(std::make_unique<CorruptingLink>(server.Connect(), round));
        RunFrames(3);
        host.session.CreateRoom("room", {.properties = {{"goals", 0}}});
        guest.session.JoinRoom("room");
        RunFrames(3);
        for (TestClient* client : {&guest, &host}) {
            NetworkObject& ball = client->Place("Prefab/SceneProbe");
            client->session.Objects().Spawn({.path = "Prefab/Walker", .data = {"talker"}});
            client->CurrentRoom().SetProperties({{"goals", round}});
            client->CurrentRoom().SetLocalProperties({{"skin", "maid"}});
            ball.RequestOwnership();
            ball.Call("Book", Target::ALL, Card::RED, 1.0f);
        }
        RunFrames(20);
        ASSERT_TRUE(host.session.IsMaster()) << round;
        host.session.Disconnect();
        RunFrames(2);
        guest.session.Disconnect();
        World::Clear();
    }
}

}  // namespace
}  // namespace brimbo
