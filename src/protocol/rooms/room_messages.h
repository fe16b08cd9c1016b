#pragma once

#include <optional>

#include "base/math.h"
#include "protocol/rooms/room_types.h"

// What a client and the room server say to each other. docs/rooms.md tells the story; room_codec.cpp has the layout.
namespace brimbo::msg {

/// Raise this with every change to a message.
constexpr int PROTOCOL_VERSION = 2;

// From the client, on the way into a room.

struct Hello {
    int protocolVersion = PROTOCOL_VERSION;
    std::string gameVersion;  // only clients with the same one meet
    Packet ticket;            // from the backend, where the server asks for one: see RoomTicket
};

struct CreateRoom {
    std::string nickname;
    std::string name;  // empty: the server picks one
    RoomOptions options;
};

struct JoinRoom {
    std::string nickname;
    std::string name;
};

struct JoinRandomRoom {
    std::string nickname;
    PropertyTable filter;
};

// From a player, and passed on by the server with the sender stamped on.

/// Comes back to its writer too, which is how the writer learns its place in the server's order.
struct UpdateRoom {
    std::optional<bool> open;
    std::optional<bool> visible;
    PropertyTable properties;
};

struct UpdatePlayer {
    std::optional<std::string> nickname;
    PropertyTable properties;
};

/// The sender is the object's owner.
struct Spawn {
    ObjectId object = 0;
    bool belongsToRoom = false;
    std::string path;
    Vec3 position;
    Quat rotation;
    RoomValues data;
};

struct Despawn {
    ObjectId object = 0;
};

/// Comes back to its sender too, and takes effect for everyone only then.
struct TakeOwnership {
    ObjectId object = 0;
};

enum class Audience { OTHERS, OWNER, MASTER, PLAYER };

struct Call {
    ObjectId object = 0;
    Audience audience = Audience::OTHERS;
    PlayerId player = NO_PLAYER;  // for Audience::PLAYER
    std::string name;
    RoomValues arguments;
};

struct ObjectState {
    ObjectId object = 0;
    Packet views;
};

/// One tick of everything the sender owns. The only message that may be lost.
struct States {
    uint32_t milliseconds = 0;  // on the sender's clock
    std::vector<ObjectState> objects;
};

// From the server.

struct Welcome {};

/// The sender is the player who joined. The room's objects follow as Spawn and TakeOwnership.
struct Joined {
    std::string name;
    RoomOptions options;
    PlayerId master = NO_PLAYER;
    std::vector<RoomPlayer> players;
};

enum class Attempt { CREATE, JOIN, JOIN_RANDOM };

struct JoinFailed {
    Attempt attempt = Attempt::JOIN;
    RoomFailure failure;
};

struct PlayerJoined {
    std::string nickname;
};

struct PlayerLeft {
    PlayerId master = NO_PLAYER;  // from now on
};

using FromClient = std::variant<States, Call, Spawn, Despawn, TakeOwnership, UpdateRoom, UpdatePlayer, Hello,
                                CreateRoom, JoinRoom, JoinRandomRoom>;

struct FromServer {
    PlayerId sender = NO_PLAYER;
    std::variant<States, Call, Spawn, Despawn, TakeOwnership, UpdateRoom, UpdatePlayer, Welcome, Joined, JoinFailed,
                 PlayerJoined, PlayerLeft>
        body;
};

/// All four throw BadMessage for a message that is malformed or goes past RoomLimits.
Packet Encode(const FromClient& message);
Packet Encode(const FromServer& message);
FromClient DecodeFromClient(PacketView packet);
FromServer DecodeFromServer(PacketView packet);

}  // namespace brimbo::msg
