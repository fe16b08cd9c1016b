/*
 * Acts as a second client beside the venue's player, sending encoded room messages over its own
 * link. The constructor goes all the way from meeting in a room to spawning two characters. From
 * then on Listen runs in the message phase of the frames and keeps only calls, while Send and what
 * is built on it run frames to let messages arrive.
 */
#include "support/scripted_peer.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "match/flow/character_spawn.h"
#include "match/flow/object_manager.h"
#include "match/flow/room_properties.h"
#include "matchmaking/network_manager.h"
#include "online/rooms/room_client.h"
#include "scenario/frames.h"
#include "scenario/match/match_venue.h"

namespace brimbo {
namespace {

constexpr const char* ROOM = "Den";
constexpr const char* NICKNAME = "Peer";
constexpr int DELIVERY_FRAMES = 6;

PropertyTable PropertiesFor(TEAM_TYPE team) {
    using P = PlayerProperties;
    return {{P::TEAM, team},  {P::SKIN, "shootdoll"}, {P::AI_SKIN, "brownie"},
            {P::MY_LEVEL, 1}, {P::AI_LEVEL, 1},       {P::UP_LEVEL, 0}};
}

}  // namespace

// Ids start above a block per player: the master's first is OBJECT_IDS_PER_PLAYER + 1, the guest's
// twice that number + 1. The two ranges stay apart as long as neither spawns more than its block.
ScriptedPeer::ScriptedPeer(MatchVenue& venue, ROLE role)
    : _link(venue.Rooms().Connect()),
      _listening(World::On(Phase::MESSAGES).Connect([this] { Listen(); })),
      _lastId((role == ROLE::MASTER ? 1 : 2) * OBJECT_IDS_PER_PLAYER) {
    const TEAM_TYPE team = role == ROLE::MASTER ? TEAM_TYPE::HOME : TEAM_TYPE::AWAY;
    venue.Connect({});
    Meet(role);
    Send(msg::UpdatePlayer{.properties = PropertiesFor(team)});
    // The venue's player takes the other side, so that the teams never clash.
    RoomClient::SetPlayerProperties({{PlayerProperties::TEAM, Opponent(team)}});
    Send(msg::UpdateRoom{.open = false});
    Scenes::Load("PlayScene");
    // The scene is loaded before the characters are spawned, so their messages find it there.
    RunFrames(1);

    const float x = team == TEAM_TYPE::HOME ? -20 : 20;
    _human =
        Spawn(ObjectManager::PLAYER_PREFAB, {x, 0, -6}, CharacterSpawn{team, CharacterSpawn::MAIN}.ForUser(), false);
    _partner = Spawn(ObjectManager::AIPLAYER_PREFAB, {x, 0, 6},
                     CharacterSpawn{team, CharacterSpawn::SECOND, NICKNAME, "", 1}.ForAI(), false);
}

void ScriptedPeer::Meet(ROLE role) {
    Send(msg::Hello{.gameVersion = NetworkManager::VERSION});
    if (role == ROLE::MASTER) {
        // Send runs frames, so the room exists by the time the player asks to join it.
        Send(msg::CreateRoom{NICKNAME, ROOM, {}});
        NetworkManager::JoinFriendRoom(ROOM, {});
        RunUntil(RoomClient::InRoom);
    } else {
        NetworkManager::CreateFriendRoom(ROOM, {});
        RunUntil(RoomClient::InRoom);
        RoomClient::CurrentRoom().Open(true);
        // The opening has to reach the server before the peer asks to join.
        RunFrames(DELIVERY_FRAMES);
        Send(msg::JoinRoom{NICKNAME, ROOM});
    }
}

void ScriptedPeer::Listen() {
    std::vector<Packet> arrived;
    _link->Service(Time::Delta(), arrived);
    for (const Packet& packet : arrived) {
        msg::FromServer message = msg::DecodeFromServer(packet);
        if (auto* call = std::get_if<msg::Call>(&message.body)) _calls.push_back(std::move(*call));
    }
}

void ScriptedPeer::Post(const msg::FromClient& message) {
    _link->Send(msg::Encode(message), Delivery::RELIABLE);
}

void ScriptedPeer::Send(const msg::FromClient& message) {
    Post(message);
    RunFrames(DELIVERY_FRAMES);
}

void ScriptedPeer::Call(ObjectId object, std::string name, RoomValues arguments) {
    Send(msg::Call{.object = object, .name = std::move(name), .arguments = std::move(arguments)});
}

ObjectId ScriptedPeer::Spawn(std::string path, Vec3 position, RoomValues data, bool belongsToRoom) {
    Send(msg::Spawn{NewId(), belongsToRoom, std::move(path), position, Quat(), std::move(data)});
    // NewId has just set this while the message was built, so it is the id of the object sent.
    return _lastId;
}

void ScriptedPeer::Leave() {
    _link->Close();
    // Listen goes on servicing the link during these frames.
    RunFrames(DELIVERY_FRAMES);
}

}  // namespace brimbo
