#pragma once

#include <unordered_map>

#include "server/rooms/breach_log.h"
#include "server/rooms/deadlines.h"
#include "server/rooms/hosted_room.h"
#include "server/rooms/room_index.h"
#include "server/rooms/room_server_limits.h"

namespace brimbo::server {

/// The whole room server except its socket and its clock: it greets clients, finds or makes their rooms and hands
/// their messages on. The same packets at the same times always give the same answers, but for the names that it
/// makes up for rooms.
class RoomService {
public:
    explicit RoomService(RoomOutbox& outbox, const RoomServerLimits& limits = {}) : _outbox(outbox), _limits(limits) {}

    /// Sets the time, in seconds, and removes the rooms that have stood empty for long enough and the clients that
    /// have stood outside a room for too long.
    void Advance(double now);

    void OnConnected(ClientId client);
    /// Drops the client if the packet breaks the protocol.
    void OnPacket(ClientId id, PacketView packet);
    void OnDisconnected(ClientId id);

    size_t RoomCount() const { return _rooms.size(); }

private:
    using RoomKey = std::pair<std::string, std::string>;  // game version, name in lower case

    struct Listing {
        HostedRoom room;
        RoomIndex::Serial serial;
    };
    using Rooms = std::map<RoomKey, Listing>;

    struct Client {
        ClientId id = 0;
        TokenBucket messages;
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

    void ChargeMessage(Client& client, int64_t messages) const;
    int64_t Ticks() const { return static_cast<int64_t>(_now * TICKS_PER_SECOND); }
    std::string UnusedName(const std::string& gameVersion) const;
    void Enter(Client& client, Rooms::iterator room, std::string nickname);
    void Refuse(const Client& client, msg::Attempt attempt, RoomFailure failure);
    void Relist(Rooms::iterator room);
    void Drop(ClientId id);

    RoomOutbox& _outbox;
    RoomServerLimits _limits;
    std::unordered_map<ClientId, Client> _clients;
    Deadlines<ClientId> _outsideUntil;  // for the clients that are not in a room
    Rooms _rooms;
    RoomIndex _index;
    Deadlines<RoomKey> _emptyUntil;
    RoomIndex::Serial _serial = 0;
    double _now = 0;
    BreachLog _breaches;
};

}  // namespace brimbo::server
