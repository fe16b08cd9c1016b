#pragma once

#include <functional>
#include <unordered_map>

#include "protocol/rooms/room_ticket.h"
#include "server/limits/token_buckets.h"
#include "server/rooms/breach_log.h"
#include "server/rooms/deadlines.h"
#include "server/rooms/hosted_room.h"
#include "server/rooms/newcomer_places.h"
#include "server/rooms/room_index.h"
#include "server/rooms/room_server_limits.h"

namespace brimbo::server {

/// Reads a greeting's ticket: nothing when it is forged or out of date.
using TicketReader = std::function<std::optional<RoomTicket>(std::string_view ticket)>;

/// The whole room server except its socket and its clock: it greets clients, finds or makes their rooms and hands
/// their messages on. The same packets at the same times always give the same answers, but for the names that it
/// makes up for rooms.
class RoomService {
public:
    /// Without a ticket reader every client is a stranger of its own, as in a match on one machine.
    explicit RoomService(RoomOutbox& outbox, TicketReader tickets = {}, const RoomServerLimits& limits = {});

    const RoomServerLimits& Limits() const { return _limits; }

    /// Sets the time, in seconds, and removes the rooms that have stood empty or waiting for long enough and the
    /// clients that have stood outside a room for too long.
    void Advance(double now);

    /// The address is IPv4, in network byte order.
    void OnConnected(ClientId client, uint32_t address = 0);
    /// Drops the client if the packet breaks the protocol.
    void OnPacket(ClientId id, PacketView packet);
    void OnDisconnected(ClientId id);

    size_t RoomCount() const { return _rooms.size(); }

private:
    using RoomKey = std::pair<std::string, std::string>;  // game version, name in lower case

    struct Listing {
        HostedRoom room;
        RoomIndex::Serial serial;
        std::string owner;          // the account that made it
        uint32_t ownersTicket = 0;  // the serial of the ticket it made it with, which tells a newer name's owner
    };
    using Rooms = std::map<RoomKey, Listing>;

    struct Client {
        ClientId id = 0;
        uint32_t address = 0;
        TokenBucket messages;
        std::optional<std::string> gameVersion;
        std::optional<RoomTicket> ticket;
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
    void Admit(Client& client, const std::string& text);
    void CheckTicket(const Client& client, const RoomTicket& ticket) const;
    void TakeOver(Client& client);
    void SeatNewcomer(const Client& client);
    std::optional<RoomFailure> WhyNotCreate(const Client& client, const msg::CreateRoom& message);
    bool ChargeRoom(const Client& client);
    std::optional<RoomFailure> WhyNotJoin(const Client& client, Rooms::iterator room);
    void Reclaim(const Client& client, const RoomKey& key);
    std::string UnusedName(const std::string& gameVersion) const;
    void Enter(Client& client, Rooms::iterator room, std::string nickname);
    void NoteStart(Rooms::iterator room);
    void Refuse(const Client& client, msg::Attempt attempt, RoomFailure failure);
    void Relist(Rooms::iterator room);
    void MakeWayForClient();
    void MakeWay(ClientId id, std::string_view who);
    bool MakeWayForRoom();
    void Close(Rooms::iterator room);
    void Erase(Rooms::iterator room);
    void Drop(ClientId id);

    RoomOutbox& _outbox;
    TicketReader _tickets;
    RoomServerLimits _limits;
    std::unordered_map<ClientId, Client> _clients;
    std::unordered_map<std::string, ClientId> _byAccount;
    Deadlines<ClientId> _outsideUntil;  // for the clients that are not in a room
    Deadlines<ClientId> _waitingSince;  // for those, and those whose room has not begun a match: the oldest first
    NewcomerPlaces _newcomers;          // the clients of young accounts, whatever their room
    Deadlines<uint32_t> _usedTickets;   // until they would have run out, so that each is taken once
    Rooms _rooms;
    RoomIndex _index;
    Deadlines<RoomKey> _emptyUntil;
    Deadlines<RoomKey> _waitingUntil;  // for the rooms that no match has begun in
    Deadlines<RoomKey> _begunUntil;    // and for those in which one has, as long as a match can last
    TokenBuckets _roomsByAddress;
    TokenBuckets _roomsByAccount;
    RoomIndex::Serial _serial = 0;
    double _now = 0;
    BreachLog _breaches;
};

}  // namespace brimbo::server
