#pragma once

#include <map>

#include "protocol/rooms/room_messages.h"
#include "server/rooms/room_outbox.h"

namespace brimbo::server {

/// One room: its players, properties and objects, and who may say what about them.
class HostedRoom {
public:
    HostedRoom(RoomOutbox& outbox, std::string name, RoomOptions options);

    std::optional<RoomFailure> WhyNotJoinable() const;
    /// The lobby properties by which a random join finds it, or nothing while it takes no random joiners.
    std::optional<PropertyTable> Listing() const;
    bool Empty() const { return _members.empty(); }
    /// A match has begun once the room is closed while full, or closed again after it was open. A room that has
    /// begun one no longer waits for players.
    bool Begun() const { return _begun; }
    std::vector<ClientId> Clients() const;
    const RoomOptions& Options() const { return _options; }

    PlayerId Join(ClientId client, std::string nickname);
    void Leave(PlayerId player);

    /// These throw BadMessage for what no honest client sends. What merely lost a race is ignored.
    void Handle(PlayerId sender, msg::UpdateRoom message);
    void Handle(PlayerId sender, msg::UpdatePlayer message);
    void Handle(PlayerId sender, msg::Spawn message);
    void Handle(PlayerId sender, msg::Despawn message);
    void Handle(PlayerId sender, msg::TakeOwnership message);
    void Handle(PlayerId sender, msg::Call message);
    void Handle(PlayerId sender, msg::States message);

private:
    struct Member {
        ClientId client;
        RoomPlayer player;
    };

    struct Object {
        PlayerId owner = NO_PLAYER;
        std::optional<msg::Spawn> spawn;  // kept for late joiners; an object of the scene has none

        bool BelongsToRoom() const { return !spawn || spawn->belongsToRoom; }
    };

    PlayerId Master() const { return _members.front().player.id; }
    PlayerId OwnerOf(ObjectId object) const;
    PlayerId RecipientOf(const msg::Call& call) const;
    void CheckSpawn(PlayerId sender, const msg::Spawn& spawn) const;
    void Introduce(PlayerId newcomer);
    Member* Find(PlayerId player);

    void SendTo(PlayerId player, const msg::FromServer& message);
    void SendToAll(const msg::FromServer& message) { Broadcast(message, NO_PLAYER); }
    void SendToOthers(const msg::FromServer& message) { Broadcast(message, message.sender); }
    void Broadcast(const msg::FromServer& message, PlayerId except);
    void NoteStart();

    RoomOutbox& _outbox;
    std::string _name;
    RoomOptions _options;
    std::vector<Member> _members;         // in the order of joining, so the first is the master
    std::map<ObjectId, Object> _objects;  // an object of the scene is listed once somebody has taken it
    PlayerId _lastPlayer = NO_PLAYER;
    bool _wasOpen = false;
    bool _begun = false;
};

}  // namespace brimbo::server
