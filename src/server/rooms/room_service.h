#pragma once

#include <unordered_map>

#include "server/rooms/hosted_room.h"

namespace brimbo::server {

/// The whole room server except its socket and its clock: it greets clients, finds or makes their rooms and hands
/// their messages on. The same packets at the same times always give the same answers.
class RoomService {
public:
    explicit RoomService(RoomOutbox& outbox) : _outbox(outbox) {}

    /// Sets the time, in seconds, and removes the rooms that have stood empty for long enough.
    void Advance(double now);

    void OnConnected(ClientId client);
    /// Drops the client if the packet breaks the protocol.
    void OnPacket(ClientId id, PacketView packet);
    void OnDisconnected(ClientId id);

    size_t RoomCount() const { return _rooms.size(); }

private:
    using RoomKey = std::pair<std::string, std::string>;  // game version, name

    struct Listing {
        HostedRoom room;
        uint64_t serial;  // in the order of creation
    };
    using Rooms = std::map<RoomKey, Listing>;

    struct Client {
        ClientId id = 0;
        double creditUsedUntil = 0;  // runs ahead of the clock when the client sends faster than it may
        std::optional<std::string> gameVersion;
        std::optional<Rooms::iterator> room;
        PlayerId player = NO_PLAYER;
    };

    void Handle(Client& client, msg::Hello message);
    void Handle(Client& client, msg::CreateRoom message);
    void Handle(Client& client, msg::JoinRoom message);
    void Handle(Client& client, msg::JoinRandomRoom message);
    template <class InRoomMessage>
    void Handle(Client& client, InRoomMessage message);

    void ChargeMessage(Client& client) const;
    std::string UnusedName(const std::string& gameVersion);
    void Enter(Client& client, Rooms::iterator room, std::string nickname);
    void Refuse(const Client& client, msg::Attempt attempt, RoomFailure failure);

    RoomOutbox& _outbox;
    std::unordered_map<ClientId, Client> _clients;
    Rooms _rooms;
    std::map<RoomKey, double> _emptyUntil;
    uint64_t _serial = 0;
    double _now = 0;
};

}  // namespace brimbo::server
