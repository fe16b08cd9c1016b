#pragma once

#include "protocol/rooms/room_value.h"

namespace brimbo {

/// Players are numbered from 1 in the order of joining. A room never gives a number out twice.
using PlayerId = int32_t;
constexpr PlayerId NO_PLAYER = 0;
constexpr PlayerId MAX_PLAYER_ID = 100'000;

/// Every player names the objects it spawns from a block of ids of its own, so a spawn needs no round trip.
/// The first block holds the fixed ids of the objects placed in the scene.
using ObjectId = int32_t;
constexpr ObjectId OBJECT_IDS_PER_PLAYER = 1000;
constexpr ObjectId MAX_SCENE_OBJECT_ID = 63;

constexpr bool IsSceneObjectId(ObjectId id) {
    return id >= 1 && id <= MAX_SCENE_OBJECT_ID;
}
constexpr PlayerId CreatorOf(ObjectId id) {
    return id / OBJECT_IDS_PER_PLAYER;
}

/// A client that goes past one of these is dropped.
struct RoomLimits {
    static constexpr size_t CLIENT_MESSAGE_BYTES = 1200;  // one datagram
    static constexpr size_t SERVER_MESSAGE_BYTES = 64 * 1024;
    static constexpr size_t TEXT_BYTES = 96;  // names, paths, keys and text values
    static constexpr size_t LIST_ITEMS = 32;  // properties in a table, values in a call, states in a bundle
    static constexpr int PLAYERS = 8;
    static constexpr size_t OBJECTS_PER_PLAYER = 64;
    static constexpr size_t ROOM_OBJECTS = 128;
    static constexpr int EMPTY_ROOM_MILLISECONDS = 10'000;
    static constexpr size_t LOBBY_KEYS = 4;
};

struct RoomOptions {
    int maxPlayers = 2;
    bool open = true;     // takes new players
    bool visible = true;  // offered to random joins; a hidden room is found by its name only
    int emptyRoomMilliseconds = 0;
    PropertyTable properties;
    std::vector<std::string> lobbyKeys;  // the properties that a random join can filter by
};

struct RoomPlayer {
    PlayerId id = NO_PLAYER;
    std::string nickname;
    PropertyTable properties;
};

/// Why a room could not be joined or created.
enum class RoomError {
    NOT_READY = 1,  // not connected, or already in a room
    BAD_REQUEST = 2,
    NAME_TAKEN = 3,
    NO_MATCH = 4,
    SERVER_FULL = 5,
    TOO_MANY_ROOMS = 6,  // made lately from one network or by one account
    GAME_DOES_NOT_EXIST = 32758,
    GAME_CLOSED = 32764,
    GAME_FULL = 32765,
};

struct RoomFailure {
    RoomError code = RoomError::NOT_READY;
    std::string message;  // in English, for the log
};

}  // namespace brimbo
