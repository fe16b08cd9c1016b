#include "server/rooms/room_service.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "protocol/backend/display_name.h"
#include "protocol/cipher/secrets.h"

namespace brimbo::server {
namespace {

// Sixty-four bits, so that nobody finds a room whose name they were not given.
constexpr size_t MADE_NAME_DIGITS = 16;

const std::string& VersionOfSeeker(const auto& client) {
    if (!client.gameVersion || client.room) throw BadMessage("asked for a room before the greeting or from inside one");
    return *client.gameVersion;
}

bool WithinLimits(const RoomOptions& options) {
    return options.maxPlayers >= 1 && options.maxPlayers <= RoomLimits::PLAYERS && options.emptyRoomMilliseconds >= 0 &&
           options.emptyRoomMilliseconds <= RoomLimits::EMPTY_ROOM_MILLISECONDS &&
           options.lobbyKeys.size() <= RoomLimits::LOBBY_KEYS;
}

// Finding or making a room costs the server far more than passing a message on.
int64_t CostOf(const msg::FromClient& message, const RoomServerLimits& limits) {
    const bool asksForRoom = std::holds_alternative<msg::CreateRoom>(message) ||
                             std::holds_alternative<msg::JoinRoom>(message) ||
                             std::holds_alternative<msg::JoinRandomRoom>(message);
    return asksForRoom ? limits.roomRequestMessages : 1;
}

// Nicknames are told apart in any case or form, and a friend's room is named after one.
std::string Folded(const std::string& name) {
    return backend::FoldDisplayName(name);
}

std::string AccountOf(const auto& client) {
    return client.ticket ? client.ticket->account : std::string();
}

}  // namespace

RoomService::RoomService(RoomOutbox& outbox, TicketReader tickets, const RoomServerLimits& limits)
    : _outbox(outbox),
      _tickets(std::move(tickets)),
      _limits(limits),
      _roomsByAddress(limits.roomsPerAddress, limits.keysPerTable),
      _roomsByAccount(limits.roomsPerAccount, limits.keysPerTable) {}

void RoomService::Advance(double now) {
    _now = now;
    for (const RoomKey& key : _emptyUntil.TakeDue(_now)) Erase(_rooms.find(key));
    for (const RoomKey& key : _waitingUntil.TakeDue(_now)) {
        Log::Debug("Rooms: closing a room in which no match began in time");
        Close(_rooms.find(key));
    }
    for (const RoomKey& key : _begunUntil.TakeDue(_now)) {
        Log::Debug("Rooms: closing a room whose match has lasted longer than any can");
        Close(_rooms.find(key));
    }
    _usedTickets.TakeDue(_now);
    for (const ClientId id : _outsideUntil.TakeDue(_now)) {
        Log::Debug("Rooms: dropping client {}, who stood outside a room for too long", id);
        Drop(id);
    }
}

// A newcomer is never refused for want of a place: somebody makes way for it while a spare share is still free.
void RoomService::OnConnected(ClientId client, uint32_t address) {
    if (_clients.size() + _limits.Places(_limits.spareShare) >= _limits.clients) MakeWayForClient();
    _clients[client] = {.id = client, .address = address};
    _outsideUntil.Set(client, _now + _limits.greetingSeconds);
    _waitingSince.Set(client, _now);
}

// A ticket's holder goes by its name in the room too, whatever it asks to be called.
template <class InRoomMessage>
void RoomService::Handle(Client& client, InRoomMessage message) {
    if (!client.room) throw BadMessage("not in a room");
    if constexpr (std::is_same_v<InRoomMessage, msg::UpdatePlayer>) {
        if (client.ticket && message.nickname) message.nickname = client.ticket->name;
    }
    (*client.room)->second.room.Handle(client.player, std::move(message));
    if constexpr (std::is_same_v<InRoomMessage, msg::UpdateRoom>) {
        NoteStart(*client.room);
        Relist(*client.room);
    }
}

void RoomService::OnPacket(ClientId id, PacketView packet) {
    const auto entry = _clients.find(id);
    if (entry == _clients.end()) return;
    Client& client = entry->second;
    try {
        msg::FromClient message = msg::DecodeFromClient(packet);
        ChargeMessage(client, CostOf(message, _limits));
        std::visit([&](auto each) { Handle(client, std::move(each)); }, std::move(message));
    } catch (const BadMessage& breach) {
        _breaches.Tell(Ticks(), id, breach.what());
        Drop(id);
    }
}

void RoomService::OnDisconnected(ClientId id) {
    _outsideUntil.Clear(id);
    _waitingSince.Clear(id);
    _newcomers.Remove(id);
    const auto entry = _clients.extract(id);
    if (entry.empty()) return;
    const Client& client = entry.mapped();
    if (const auto held = _byAccount.find(AccountOf(client)); held != _byAccount.end() && held->second == id) {
        _byAccount.erase(held);
    }
    if (!client.room) return;
    const auto room = *client.room;
    auto& [key, listing] = *room;
    listing.room.Leave(client.player);
    // Nobody comes back to a match that is over.
    if (listing.room.Empty() && listing.room.Begun()) return Erase(room);
    Relist(room);
    if (listing.room.Empty()) _emptyUntil.Set(key, _now + listing.room.Options().emptyRoomMilliseconds / 1000.0);
}

void RoomService::Drop(ClientId id) {
    OnDisconnected(id);
    _outbox.Drop(id);
}

void RoomService::ChargeMessage(Client& client, int64_t messages) const {
    if (!client.messages.Take(_limits.messages, Ticks(), messages)) throw BadMessage("too many messages");
}

void RoomService::Handle(Client& client, msg::Hello message) {
    if (client.gameVersion) throw BadMessage("a second greeting");
    if (message.protocolVersion != msg::PROTOCOL_VERSION) {
        throw BadMessage("speaks protocol " + std::to_string(message.protocolVersion));
    }
    Admit(client, {message.ticket.begin(), message.ticket.end()});
    client.gameVersion = std::move(message.gameVersion);
    _outsideUntil.Set(client.id, _now + _limits.seatingSeconds);
    _outbox.Send(client.id, msg::Encode({NO_PLAYER, msg::Welcome{}}), Delivery::RELIABLE);
}

void RoomService::Admit(Client& client, const std::string& text) {
    if (!_tickets) return;
    const std::optional<RoomTicket> ticket = _tickets(text);
    if (!ticket) throw BadMessage("no ticket, or one that is forged or out of date");
    CheckTicket(client, *ticket);
    _usedTickets.Set(ticket->serial, _now + static_cast<double>(_limits.tickets.lifeSeconds));
    client.ticket = ticket;
    TakeOver(client);
    if (ticket->newcomer) SeatNewcomer(client);
}

// A ticket travels in the clear. One seen on the wire is no good from another address, and none is good twice.
void RoomService::CheckTicket(const Client& client, const RoomTicket& ticket) const {
    if (ticket.address != client.address) throw BadMessage("a ticket from another address than asked for it");
    if (_usedTickets.Contains(ticket.serial)) throw BadMessage("a ticket that was used before");
}

// An account has one place: a newer connection, from a second computer or after a break, takes over from the older,
// and with it what the older had used of its budget of messages.
void RoomService::TakeOver(Client& client) {
    const auto [held, isNew] = _byAccount.try_emplace(client.ticket->account, client.id);
    if (isNew) return;
    const ClientId older = std::exchange(held->second, client.id);
    Log::Debug("Rooms: client {} takes over from client {} of the same account", client.id, older);
    client.messages = _clients.at(older).messages;
    Drop(older);
}

// Young accounts come cheaply, so together they hold a share of the places: past it one of them makes way, whatever its
// room. Established players always find the rest.
void RoomService::SeatNewcomer(const Client& client) {
    _newcomers.Add(client.id, client.address, _now);
    if (_newcomers.Size() > _limits.Places(_limits.newcomerShare)) {
        MakeWay(*_newcomers.NextToMakeWay(), "a newcomer of the most crowded address");
    }
}

void RoomService::Handle(Client& client, msg::CreateRoom message) {
    const std::string& version = VersionOfSeeker(client);
    if (const auto failure = WhyNotCreate(client, message)) return Refuse(client, msg::Attempt::CREATE, *failure);

    const std::string name = message.name.empty() ? UnusedName(version) : message.name;
    const RoomKey key{version, Folded(name)};
    Reclaim(client, key);
    const uint32_t ticket = client.ticket ? client.ticket->serial : 0;
    const auto [room, isNew] = _rooms.try_emplace(
        key, Listing{{_outbox, name, std::move(message.options)}, ++_serial, AccountOf(client), ticket});
    if (!isNew) {
        return Refuse(client, msg::Attempt::CREATE, {RoomError::NAME_TAKEN, "A game of that name already exists"});
    }
    _waitingUntil.Set(key, _now + _limits.waitingRoomSeconds);
    Enter(client, room, std::move(message.nickname));
}

// A friend room's name is its maker's, and making it again ends the one before. An empty room gives its name up, and
// so does one whose maker has been renamed since: a newer ticket with the name is its new owner's.
void RoomService::Reclaim(const Client& client, const RoomKey& key) {
    const auto old = _rooms.find(key);
    if (old == _rooms.end()) return;
    const Listing& listing = old->second;
    const bool owns =
        client.ticket && (listing.owner == AccountOf(client) || client.ticket->serial > listing.ownersTicket);
    if (listing.room.Empty() || owns) Close(old);
}

std::optional<RoomFailure> RoomService::WhyNotCreate(const Client& client, const msg::CreateRoom& message) {
    if (!WithinLimits(message.options)) return RoomFailure{RoomError::BAD_REQUEST, "Room options out of range"};
    if (client.ticket && !message.name.empty() && Folded(message.name) != Folded(client.ticket->name)) {
        return RoomFailure{RoomError::BAD_REQUEST, "A named room goes by its maker's own name"};
    }
    if (!ChargeRoom(client)) {
        return RoomFailure{RoomError::TOO_MANY_ROOMS, "Too many new rooms from this network or account"};
    }
    if (_rooms.size() >= _limits.rooms && !MakeWayForRoom()) {
        return RoomFailure{RoomError::SERVER_FULL, "Too many rooms"};
    }
    return std::nullopt;
}

bool RoomService::ChargeRoom(const Client& client) {
    const int64_t now = Ticks();
    const std::string address = std::to_string(client.address);
    if (!_roomsByAddress.Take(address, now)) return false;
    if (client.ticket && !_roomsByAccount.Take(client.ticket->account, now)) {
        _roomsByAddress.GiveBack(address);
        return false;
    }
    return true;
}

void RoomService::Handle(Client& client, msg::JoinRoom message) {
    const auto room = _rooms.find({VersionOfSeeker(client), Folded(message.name)});
    if (room == _rooms.end()) {
        return Refuse(client, msg::Attempt::JOIN, {RoomError::GAME_DOES_NOT_EXIST, "Game does not exist"});
    }
    if (const auto failure = WhyNotJoin(client, room)) return Refuse(client, msg::Attempt::JOIN, *failure);
    Enter(client, room, std::move(message.nickname));
}

// Entering a room costs as making one does, so that sitters cannot share one for nothing.
std::optional<RoomFailure> RoomService::WhyNotJoin(const Client& client, Rooms::iterator room) {
    if (auto failure = room->second.room.WhyNotJoinable()) return failure;
    if (!ChargeRoom(client)) {
        return RoomFailure{RoomError::TOO_MANY_ROOMS, "Too many rooms entered from this network or account"};
    }
    return std::nullopt;
}

// Whoever has waited longest gets the next opponent.
void RoomService::Handle(Client& client, msg::JoinRandomRoom message) {
    const std::string& version = VersionOfSeeker(client);
    const auto name = _index.Oldest(version, message.filter);
    if (!name) return Refuse(client, msg::Attempt::JOIN_RANDOM, {RoomError::NO_MATCH, "No match found"});
    const auto room = _rooms.find({version, *name});
    if (const auto failure = WhyNotJoin(client, room)) return Refuse(client, msg::Attempt::JOIN_RANDOM, *failure);
    Enter(client, room, std::move(message.nickname));
}

std::string RoomService::UnusedName(const std::string& gameVersion) const {
    std::string name;
    do name = "#" + SecureRandomHex(MADE_NAME_DIGITS);
    while (_rooms.contains({gameVersion, Folded(name)}));
    return name;
}

// A ticket's holder goes by the name that the backend signed, whatever the message says.
void RoomService::Enter(Client& client, Rooms::iterator room, std::string nickname) {
    _emptyUntil.Clear(room->first);
    _outsideUntil.Clear(client.id);
    client.room = room;
    client.player = room->second.room.Join(client.id, client.ticket ? client.ticket->name : std::move(nickname));
    NoteStart(room);
    Relist(room);
}

// From its start, a match and its players are never made to make way.
void RoomService::NoteStart(Rooms::iterator room) {
    const auto& [key, listing] = *room;
    if (!listing.room.Begun() || !_waitingUntil.Contains(key)) return;
    _waitingUntil.Clear(key);
    _begunUntil.Set(key, _now + _limits.begunRoomSeconds);
    for (const ClientId client : listing.room.Clients()) _waitingSince.Clear(client);
}

void RoomService::Relist(Rooms::iterator room) {
    const auto& [key, listing] = *room;
    _index.List(listing.serial, key.first, key.second, listing.room.Listing());
}

void RoomService::Refuse(const Client& client, msg::Attempt attempt, RoomFailure failure) {
    _outbox.Send(client.id, msg::Encode({NO_PLAYER, msg::JoinFailed{attempt, std::move(failure)}}), Delivery::RELIABLE);
}

// Whoever has waited longest without a match goes first, and else a newcomer, whatever its room.
void RoomService::MakeWayForClient() {
    if (const auto waiting = _waitingSince.Earliest()) return MakeWay(*waiting, "the longest waiting");
    if (const auto newcomer = _newcomers.NextToMakeWay()) MakeWay(*newcomer, "a newcomer of the most crowded address");
}

void RoomService::MakeWay(ClientId id, std::string_view who) {
    Log::Debug("Rooms: client {}, {}, makes way for another", id, who);
    Drop(id);
}

// An empty room first, then the room that has waited longest for a match.
bool RoomService::MakeWayForRoom() {
    if (const auto empty = _emptyUntil.Earliest()) {
        Erase(_rooms.find(*empty));
    } else if (const auto waiting = _waitingUntil.Earliest()) {
        Close(_rooms.find(*waiting));
    } else {
        return false;
    }
    return true;
}

void RoomService::Close(Rooms::iterator room) {
    const RoomKey key = room->first;
    for (const ClientId client : room->second.room.Clients()) Drop(client);
    if (const auto left = _rooms.find(key); left != _rooms.end()) Erase(left);
}

void RoomService::Erase(Rooms::iterator room) {
    _index.Unlist(room->second.serial);
    _emptyUntil.Clear(room->first);
    _waitingUntil.Clear(room->first);
    _begunUntil.Clear(room->first);
    _rooms.erase(room);
}

}  // namespace brimbo::server
