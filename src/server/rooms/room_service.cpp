#include "server/rooms/room_service.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "protocol/backend/display_name.h"
#include "protocol/cipher/secrets.h"

namespace brimbo::server {
namespace {

// More than there can be clients, so only a pile of abandoned rooms reaches it.
constexpr size_t MAX_ROOMS = 8000;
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

}  // namespace

void RoomService::Advance(double now) {
    _now = now;
    for (const RoomKey& key : _emptyUntil.TakeDue(_now)) {
        const auto room = _rooms.find(key);
        _index.Unlist(room->second.serial);
        _rooms.erase(room);
    }
    for (const ClientId id : _outsideUntil.TakeDue(_now)) {
        Log::Debug("Rooms: dropping client {}, who stood outside a room for too long", id);
        Drop(id);
    }
}

void RoomService::OnConnected(ClientId client) {
    _clients[client].id = client;
    _outsideUntil.Set(client, _now + RoomLimits::GREETING_SECONDS);
}

template <class InRoomMessage>
void RoomService::Handle(Client& client, InRoomMessage message) {
    if (!client.room) throw BadMessage("not in a room");
    (*client.room)->second.room.Handle(client.player, std::move(message));
    if constexpr (std::is_same_v<InRoomMessage, msg::UpdateRoom>) Relist(*client.room);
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
    const auto entry = _clients.extract(id);
    if (entry.empty() || !entry.mapped().room) return;
    const auto room = *entry.mapped().room;
    auto& [key, listing] = *room;
    listing.room.Leave(entry.mapped().player);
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
    client.gameVersion = std::move(message.gameVersion);
    _outsideUntil.Set(client.id, _now + RoomLimits::SEATING_SECONDS);
    _outbox.Send(client.id, msg::Encode({NO_PLAYER, msg::Welcome{}}), Delivery::RELIABLE);
}

void RoomService::Handle(Client& client, msg::CreateRoom message) {
    const std::string& version = VersionOfSeeker(client);
    if (!WithinLimits(message.options)) {
        return Refuse(client, msg::Attempt::CREATE, {RoomError::BAD_REQUEST, "Room options out of range"});
    }
    if (_rooms.size() >= MAX_ROOMS) {
        return Refuse(client, msg::Attempt::CREATE, {RoomError::SERVER_FULL, "Too many rooms"});
    }

    const std::string name = message.name.empty() ? UnusedName(version) : message.name;
    const auto [room, isNew] =
        _rooms.try_emplace({version, Folded(name)}, Listing{{_outbox, name, std::move(message.options)}, ++_serial});
    if (!isNew) {
        return Refuse(client, msg::Attempt::CREATE, {RoomError::NAME_TAKEN, "A game of that name already exists"});
    }
    Enter(client, room, std::move(message.nickname));
}

void RoomService::Handle(Client& client, msg::JoinRoom message) {
    const auto room = _rooms.find({VersionOfSeeker(client), Folded(message.name)});
    if (room == _rooms.end()) {
        return Refuse(client, msg::Attempt::JOIN, {RoomError::GAME_DOES_NOT_EXIST, "Game does not exist"});
    }
    if (const auto failure = room->second.room.WhyNotJoinable()) return Refuse(client, msg::Attempt::JOIN, *failure);
    Enter(client, room, std::move(message.nickname));
}

// Whoever has waited longest gets the next opponent.
void RoomService::Handle(Client& client, msg::JoinRandomRoom message) {
    const std::string& version = VersionOfSeeker(client);
    const auto name = _index.Oldest(version, message.filter);
    if (!name) return Refuse(client, msg::Attempt::JOIN_RANDOM, {RoomError::NO_MATCH, "No match found"});
    Enter(client, _rooms.find({version, *name}), std::move(message.nickname));
}

std::string RoomService::UnusedName(const std::string& gameVersion) const {
    std::string name;
    do name = "#" + SecureRandomHex(MADE_NAME_DIGITS);
    while (_rooms.contains({gameVersion, Folded(name)}));
    return name;
}

void RoomService::Enter(Client& client, Rooms::iterator room, std::string nickname) {
    _emptyUntil.Clear(room->first);
    _outsideUntil.Clear(client.id);
    client.room = room;
    client.player = room->second.room.Join(client.id, std::move(nickname));
    Relist(room);
}

void RoomService::Relist(Rooms::iterator room) {
    const auto& [key, listing] = *room;
    _index.List(listing.serial, key.first, key.second, listing.room.Listing());
}

void RoomService::Refuse(const Client& client, msg::Attempt attempt, RoomFailure failure) {
    _outbox.Send(client.id, msg::Encode({NO_PLAYER, msg::JoinFailed{attempt, std::move(failure)}}), Delivery::RELIABLE);
}

}  // namespace brimbo::server
