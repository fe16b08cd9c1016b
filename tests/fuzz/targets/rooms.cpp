// Raw packets at both ends of the room protocol.
#include <set>

#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_target.h"
#include "matchmaking/network_manager.h"
#include "online/rooms/room_client.h"
#include "protocol/rooms/room_messages.h"
#include "scenario/frames.h"
#include "scenario/match/match_venue.h"
#include "server/rooms/room_service.h"
#include "support/forwarding_link.h"

namespace brimbo {
namespace {

using server::ClientId;

/// The room service and a few clients, the first two of which start out in one room.
class Clubhouse final : server::RoomOutbox {
public:
    static constexpr ClientId CLIENTS = 4;

    Clubhouse() {
        for (const ClientId client : {0, 1, 2}) Say(client, msg::Encode(msg::Hello{.gameVersion = "1"}));
        Say(0, msg::Encode(msg::CreateRoom{"Ann", "R", {.maxPlayers = 3, .emptyRoomMilliseconds = 1000}}));
        Say(1, msg::Encode(msg::JoinRoom{"Bob", "R"}));
    }

    void Say(ClientId client, PacketView packet) {
        if (_connected.insert(client).second) _service.OnConnected(client);
        _speaker = client;
        _service.OnPacket(client, packet);
    }

    void HangUp(ClientId client) {
        _connected.erase(client);
        _service.OnDisconnected(client);
    }

    // Time drops those who stood outside a room for too long, whoever spoke last.
    void Wait(double seconds) {
        _speaker = THE_CLOCK;
        _service.Advance(_now += seconds);
    }
    size_t RoomCount() const { return _service.RoomCount(); }

private:
    void Send(ClientId client, PacketView packet, Delivery) override {
        Promise(_connected.contains(client), "only those who are there are spoken to");
        try {
            msg::DecodeFromServer(packet);
        } catch (const BadMessage& fault) {
            Promise(false, fault.what());
        }
    }

    void Drop(ClientId client) override {
        Promise(client == _speaker || _speaker == THE_CLOCK, "nobody is dropped for what another said");
        _connected.erase(client);
    }

    static constexpr ClientId THE_CLOCK = CLIENTS;

    std::set<ClientId> _connected;
    ClientId _speaker = 0;
    double _now = 0;
    server::RoomService _service{*this};
};

/// Each step is a byte that says who does what, and then their packet.
class RoomServerTarget final : public FuzzTarget {
    void Run(std::string_view bytes) override {
        Clubhouse house;
        for (FuzzInput input(bytes); !input.AtEnd();) {
            const uint8_t step = input.Byte();
            const ClientId client = step % Clubhouse::CLIENTS;
            switch (step / Clubhouse::CLIENTS) {
                case 1: house.HangUp(client); break;
                case 2: house.Wait(client); break;
                default: house.Say(client, input.Block());
            }
        }
        for (ClientId client = 0; client < Clubhouse::CLIENTS; ++client) house.HangUp(client);
        house.Wait(RoomLimits::EMPTY_ROOM_MILLISECONDS / 1000.0 + 1);
        Promise(house.RoomCount() == 0, "every room ends after its players have gone");
    }
};

/// A true line to the server, on which forged packets arrive as well.
class TappedLink final : public ForwardingLink {
public:
    TappedLink(std::unique_ptr<RoomLink> link, std::vector<Packet>& forged)
        : ForwardingLink(std::move(link)), _forged(forged) {}

    void Service(float frameSeconds, std::vector<Packet>& arrived) override {
        _link->Service(frameSeconds, arrived);
        for (Packet& packet : std::exchange(_forged, {})) arrived.push_back(std::move(packet));
    }

private:
    std::vector<Packet>& _forged;
};

/// A server that may say anything, to a game that is not on the pitch. The first byte says whether the game is in a
/// room yet; the packets follow, and an empty one lets a frame pass.
class RoomClientTarget final : public FuzzTarget {
public:
    RoomClientTarget() {
        RoomClient::Connector([this] { return std::make_unique<TappedLink>(_venue.Rooms().Connect(), _forged); });
    }
    ~RoomClientTarget() override { _venue.Leave(); }

    void Run(std::string_view bytes) override {
        FuzzInput input(bytes);
        _venue.Connect({});
        if (input.Flag()) {
            NetworkManager::CreateFriendRoom("Den", {});
            RunUntil(RoomClient::InRoom);
        }
        while (!input.AtEnd()) {
            Packet packet = input.Block();
            packet.empty() ? RunFrames(1) : _forged.push_back(std::move(packet));
        }
        RunFrames(SETTLING_FRAMES);
        _forged.clear();
    }

private:
    static constexpr int SETTLING_FRAMES = 6;

    std::vector<Packet> _forged;
    MatchVenue _venue;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRoomServerTarget() {
    return std::make_unique<RoomServerTarget>();
}
std::unique_ptr<FuzzTarget> MakeRoomClientTarget() {
    return std::make_unique<RoomClientTarget>();
}

}  // namespace brimbo
