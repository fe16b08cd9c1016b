/*
 * Keeps the members, properties and objects of one room, and passes on what each member sends. A
 * Handle overload checks a message against that state, updates the state, and then sends the
 * message through the outbox. One that breaks the rules throws BadMessage before anything is
 * changed or sent, while one that has merely been overtaken by events is dropped in silence. The
 * stored state is what a newcomer is shown, so it has to follow each change that the other members
 * are told of.
 */
#include "server/rooms/hosted_room.h"

#include <algorithm>

namespace brimbo::server {
namespace {

// Merges into a copy, so a refusal leaves the table as it was. The limit holds for the result, as
// many small changes could otherwise add up past it.
void MergeWithinLimit(PropertyTable& table, const PropertyTable& changes) {
    PropertyTable merged = table;
    merged.Merge(changes);
    if (merged.entries.size() > RoomLimits::LIST_ITEMS) throw BadMessage("too many properties");
    table = std::move(merged);
}

}  // namespace

// The last initializer reads the member, not the parameter, which has been moved from by then. The
// options must therefore be declared before it.
HostedRoom::HostedRoom(RoomOutbox& outbox, std::string name, RoomOptions options)
    : _outbox(outbox), _name(std::move(name)), _options(std::move(options)), _wasOpen(_options.open) {}

std::vector<ClientId> HostedRoom::Clients() const {
    std::vector<ClientId> clients;
    clients.reserve(_members.size());
    for (const Member& member : _members) clients.push_back(member.client);
    return clients;
}

// The game closes a room when its match starts: at once for a match against the computer, which fills its room.
void HostedRoom::NoteStart() {
    _wasOpen = _wasOpen || _options.open;
    // Once begun, a room stays so. One that was open begins when it closes; one created closed for
    // a single player begins when that player joins; one created closed with 1 of 4 players has
    // not begun.
    _begun = _begun || (!_options.open && (_wasOpen || std::ssize(_members) >= _options.maxPlayers));
}

// A running match is both full and closed, and "full" is the answer that tells the player more.
std::optional<RoomFailure> HostedRoom::WhyNotJoinable() const {
    // Ids are not used again after a player leaves, so a room that has handed out the last one is
    // full for good, however few are in it.
    if (std::ssize(_members) >= _options.maxPlayers || _lastPlayer == MAX_PLAYER_ID) {
        return RoomFailure{RoomError::GAME_FULL, "Game full"};
    }
    if (!_options.open) return RoomFailure{RoomError::GAME_CLOSED, "Game closed"};
    return std::nullopt;
}

// Nothing is returned for a room that the lobby should not show. A lobby key without a property is
// skipped.
std::optional<PropertyTable> HostedRoom::Listing() const {
    if (!_options.visible || Empty() || WhyNotJoinable()) return std::nullopt;
    PropertyTable listed;
    for (const std::string& key : _options.lobbyKeys) {
        if (const RoomValue* value = _options.properties.Find(key)) listed.Set(key, *value);
    }
    return listed;
}

// Does not check for room itself, so WhyNotJoinable must have been asked first. The newcomer is
// added before Introduce, which finds them among the members and lists them too. NoteStart comes
// last, as this player may have filled the room.
PlayerId HostedRoom::Join(ClientId client, std::string nickname) {
    const PlayerId player = ++_lastPlayer;
    _members.push_back({client, {player, nickname, {}}});
    Introduce(player);
    SendToOthers({player, msg::PlayerJoined{std::move(nickname)}});
    NoteStart();
    return player;
}

void HostedRoom::Introduce(PlayerId newcomer) {
    msg::Joined joined{_name, _options, Master(), {}};
    for (const Member& member : _members) joined.players.push_back(member.player);
    SendTo(newcomer, {newcomer, std::move(joined)});

    // Sent after Joined, so that the newcomer knows the room before its objects. An object without
    // a spawn is a scene object that changed hands: the client needs only its owner.
    for (const auto& [id, object] : _objects) {
        if (object.spawn) {
            SendTo(newcomer, {object.owner, *object.spawn});
        } else {
            SendTo(newcomer, {object.owner, msg::TakeOwnership{id}});
        }
    }
}

// The clients draw the same conclusions from the one message.
void HostedRoom::Leave(PlayerId player) {
    // Removed first, so that the new owner and the recipients below come from those who stay.
    std::erase_if(_members, [&](const Member& member) { return member.player.id == player; });
    if (Empty()) {
        _objects.clear();
        return;
    }
    std::erase_if(_objects,
                  [&](const auto& entry) { return entry.second.owner == player && !entry.second.BelongsToRoom(); });
    // What the player spawned for themselves is gone by now; what belongs to the room passes to
    // the master.
    for (auto& [id, object] : _objects) {
        if (object.owner == player) object.owner = Master();
    }
    SendToAll({player, msg::PlayerLeft{Master()}});
}

void HostedRoom::Handle(PlayerId sender, msg::UpdateRoom message) {
    // The merge can throw, so it comes before the other changes. An absent flag keeps its value.
    MergeWithinLimit(_options.properties, message.properties);
    _options.open = message.open.value_or(_options.open);
    _options.visible = message.visible.value_or(_options.visible);
    NoteStart();
    SendToAll({sender, std::move(message)});
}

void HostedRoom::Handle(PlayerId sender, msg::UpdatePlayer message) {
    // The sender must be a member, as Find gives null for anyone else.
    RoomPlayer& player = Find(sender)->player;
    MergeWithinLimit(player.properties, message.properties);
    player.nickname = message.nickname.value_or(player.nickname);
    SendToOthers({sender, std::move(message)});
}

void HostedRoom::Handle(PlayerId sender, msg::Spawn message) {
    CheckSpawn(sender, message);
    // A copy is kept for players who join later, and the original goes to those here now.
    _objects[message.object] = {sender, message};
    SendToOthers({sender, std::move(message)});
}

// Each player has an allowance of their own, so that nobody can use up what another needs.
void HostedRoom::CheckSpawn(PlayerId sender, const msg::Spawn& spawn) const {
    if (CreatorOf(spawn.object) != sender || _objects.contains(spawn.object)) {
        throw BadMessage("the object id is taken or belongs to another player");
    }
    if (spawn.belongsToRoom && sender != Master()) throw BadMessage("only the master creates room objects");

    // Room objects count together, whoever owns them now, and a player's own count by owner. The
    // new one is not among them yet, so reaching the limit already refuses it.
    const auto alike = std::ranges::count_if(_objects, [&](const auto& entry) {
        const Object& object = entry.second;
        return object.spawn && object.BelongsToRoom() == spawn.belongsToRoom &&
               (spawn.belongsToRoom || object.owner == sender);
    });
    if (static_cast<size_t>(alike) >=
        (spawn.belongsToRoom ? RoomLimits::ROOM_OBJECTS : RoomLimits::OBJECTS_PER_PLAYER)) {
        throw BadMessage("too many objects");
    }
}

// A room object may have changed hands while this was on its way. It is gone on the sender's screen all the same.
void HostedRoom::Handle(PlayerId sender, msg::Despawn message) {
    const auto entry = _objects.find(message.object);
    // The object may be gone already, which is no breach. Scene objects were never spawned and
    // cannot be despawned.
    if (entry == _objects.end() || !entry->second.spawn) return;
    if (!entry->second.BelongsToRoom() && entry->second.owner != sender) {
        throw BadMessage("the object belongs to another player");
    }
    _objects.erase(entry);
    SendToOthers({sender, message});
}

void HostedRoom::Handle(PlayerId sender, msg::TakeOwnership message) {
    const PlayerId owner = OwnerOf(message.object);
    if (owner == NO_PLAYER || owner == sender) return;
    // Makes the entry when a scene object first changes hands. The check of the owner above keeps
    // unknown ids from adding entries.
    Object& object = _objects[message.object];
    if (!object.BelongsToRoom()) return;
    object.owner = sender;
    SendToAll({sender, message});
}

void HostedRoom::Handle(PlayerId sender, msg::Call message) {
    if (OwnerOf(message.object) == NO_PLAYER) return;
    if (message.audience == msg::Audience::OTHERS) return SendToOthers({sender, std::move(message)});
    // Worked out before the message is moved from. A recipient who has left is skipped by SendTo.
    const PlayerId recipient = RecipientOf(message);
    SendTo(recipient, {sender, std::move(message)});
}

void HostedRoom::Handle(PlayerId sender, msg::States message) {
    // A sender may still report an object that another player has just taken, so such states are
    // dropped without a complaint and the rest go on.
    std::erase_if(message.objects, [&](const msg::ObjectState& state) { return OwnerOf(state.object) != sender; });
    if (!message.objects.empty()) SendToOthers({sender, std::move(message)});
}

// An entry decides first. A scene object that nobody has taken has none, and follows whoever is
// master at the moment.
PlayerId HostedRoom::OwnerOf(ObjectId object) const {
    if (const auto entry = _objects.find(object); entry != _objects.end()) return entry->second.owner;
    return IsSceneObjectId(object) ? Master() : NO_PLAYER;
}

PlayerId HostedRoom::RecipientOf(const msg::Call& call) const {
    if (call.audience == msg::Audience::PLAYER) return call.player;
    return call.audience == msg::Audience::MASTER ? Master() : OwnerOf(call.object);
}

// The pointer is good only until somebody joins or leaves.
HostedRoom::Member* HostedRoom::Find(PlayerId player) {
    const auto member = std::ranges::find_if(_members, [&](const Member& each) { return each.player.id == player; });
    return member == _members.end() ? nullptr : &*member;
}

void HostedRoom::SendTo(PlayerId player, const msg::FromServer& message) {
    if (const Member* member = Find(player)) _outbox.Send(member->client, msg::Encode(message), Delivery::RELIABLE);
}

void HostedRoom::Broadcast(const msg::FromServer& message, PlayerId except) {
    // Encoded once for all recipients. Only states may get lost on the way: a lost spawn or change
    // of owner would leave that client with a different room.
    const Packet packet = msg::Encode(message);
    const Delivery delivery = std::holds_alternative<msg::States>(message.body) ? Delivery::LOSSY : Delivery::RELIABLE;
    for (const Member& member : _members) {
        if (member.player.id != except) _outbox.Send(member.client, packet, delivery);
    }
}

}  // namespace brimbo::server
