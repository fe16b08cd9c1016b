#include "server/rooms/room_service.h"

#include <algorithm>

#include "base/log.h"

namespace brimbo::server {
namespace {

// More than there can be clients, so only a pile of abandoned rooms reaches it.
constexpr size_t MAX_ROOMS = 8000;

const std::string& VersionOfSeeker(const auto& client) {
    if (!client.gameVersion || client.room) throw BadMessage("asked for a room before the greeting or from inside one");
    return *client.gameVersion;
}

bool WithinLimits(const RoomOptions& options) {
    return options.maxPlayers >= 1 && options.maxPlayers <= RoomLimits::PLAYERS && options.emptyRoomMilliseconds >= 0 &&
           options.emptyRoomMilliseconds <= RoomLimits::EMPTY_ROOM_MILLISECONDS;
}

}  // namespace

void RoomService::Advance(double now) {
    _now = now;
    std::erase_if(_emptyUntil,
                  [this](const auto& entry) { return entry.second <= _now && _rooms.erase(entry.first) > 0; });
}

void RoomService::OnConnected(ClientId client) {
    _clients[client].id = client;
}

template <class InRoomMessage>
void RoomService::Handle(Client& client, InRoomMessage message) {
    if (!client.room) throw BadMessage("not in a room");
    (*client.room)->second.room.Handle(client.player, std::move(message));
}

void RoomService::OnPacket(ClientId id, PacketView packet) {
    const auto entry = _clients.find(id);
    if (entry == _clients.end()) return;
    Client& client = entry->second;
    try {
        ChargeMessage(client);
        std::visit([&](auto message) { Handle(client, std::move(message)); }, msg::DecodeFromClient(packet));
    } catch (const BadMessage& breach) {
        Log::Warning("Rooms: dropping client {}: {}", id, breach.what());
        OnDisconnected(id);
        _outbox.Drop(id);
    }
}

void RoomService::OnDisconnected(ClientId id) {
    const auto entry = _clients.extract(id);
    if (entry.empty() || !entry.mapped().room) return;
    auto& [key, listing] = **entry.mapped().room;
    listing.room.Leave(entry.mapped().player);
    if (listing.room.Empty()) _emptyUntil[key] = _now + listing.room.Options().emptyRoomMilliseconds / 1000.0;
}

void RoomService::ChargeMessage(Client& client) const {
    client.creditUsedUntil = std::max(client.creditUsedUntil, _now) + 1 / RoomLimits::MESSAGES_PER_SECOND;
    if (client.creditUsedUntil - _now > RoomLimits::MESSAGE_BURST / RoomLimits::MESSAGES_PER_SECOND) {
        throw BadMessage("too many messages");
    }
}

void RoomService::Handle(Client& client, msg::Hello message) {
    if (client.gameVersion) throw BadMessage("a second greeting");
    if (message.protocolVersion != msg::PROTOCOL_VERSION) {
        throw BadMessage("speaks protocol " + std::to_string(message.protocolVersion));
    }
    client.gameVersion = std::move(message.gameVersion);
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
        _rooms.try_emplace({version, name}, Listing{{_outbox, name, std::move(message.options)}, ++_serial});
    if (!isNew) {
        return Refuse(client, msg::Attempt::CREATE, {RoomError::NAME_TAKEN, "A game of that name already exists"});
    }
    Enter(client, room, std::move(message.nickname));
}

void RoomService::Handle(Client& client, msg::JoinRoom message) {
    const auto room = _rooms.find({VersionOfSeeker(client), message.name});
    if (room == _rooms.end()) {
        return Refuse(client, msg::Attempt::JOIN, {RoomError::GAME_DOES_NOT_EXIST, "Game does not exist"});
    }
    if (const auto failure = room->second.room.WhyNotJoinable()) return Refuse(client, msg::Attempt::JOIN, *failure);
    Enter(client, room, std::move(message.nickname));
}

// Whoever has waited longest gets the next opponent.
void RoomService::Handle(Client& client, msg::JoinRandomRoom message) {
    const std::string& version = VersionOfSeeker(client);
    auto oldest = _rooms.end();
    for (auto each = _rooms.lower_bound({version, ""}); each != _rooms.end() && each->first.first == version; ++each) {
        const auto& [room, serial] = each->second;
        if (!room.Empty() && room.Matches(message.filter) &&
            (oldest == _rooms.end() || serial < oldest->second.serial)) {
            oldest = each;
        }
    }
    if (oldest == _rooms.end()) {
        return Refuse(client, msg::Attempt::JOIN_RANDOM, {RoomError::NO_MATCH, "No match found"});
    }
    Enter(client, oldest, std::move(message.nickname));
}

std::string RoomService::UnusedName(const std::string& gameVersion) {
    std::string name;
    do name = "#" + std::to_string(++_serial);
    while (_rooms.contains({gameVersion, name}));
    return name;
}

void RoomService::Enter(Client& client, Rooms::iterator room, std::string nickname) {
    _emptyUntil.erase(room->first);
    client.room = room;
    client.player = room->second.room.Join(client.id, std::move(nickname));
}

void RoomService::Refuse(const Client& client, msg::Attempt attempt, RoomFailure failure) {
    _outbox.Send(client.id, msg::Encode({NO_PLAYER, msg::JoinFailed{attempt, std::move(failure)}}), Delivery::RELIABLE);
}

}  // namespace brimbo::server
