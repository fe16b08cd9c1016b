#pragma once

#include <string>

#include "match/match_types.h"
#include "protocol/rooms/room_value.h"

namespace brimbo {

/// The data that goes with a character's spawn, from which every client builds its copy.
/// A human's carries only the first two values: the rest is in its owner's player properties.
struct CharacterSpawn {
    static constexpr int MAIN = 1;
    static constexpr int SECOND = 2;
    /// Above what the upgrades can reach, and low enough for every stat to stay sound.
    static constexpr int MAX_LEVEL = 40;

    /// Throws BadMessage when a value is missing or out of range.
    static CharacterSpawn Read(const RoomValues& data, PLAYER_TYPE type);
    RoomValues ForUser() const { return {team, posNum}; }
    RoomValues ForAI() const { return {team, posNum, name, skinID, level}; }

    TEAM_TYPE team = TEAM_TYPE::HOME;
    int posNum = MAIN;
    std::string name = {};    ///< Used only by the client that plays against this AI.
    std::string skinID = {};  ///< Likewise.
    int level = 0;
};

/// A level from a player's properties. Peers write those, so one out of range is logged and counts as 1.
int LevelUnder(const PropertyTable& properties, const char* key);

/// That level with the staff's bonus.
int BoostedLevelUnder(const PropertyTable& properties, const char* key);

}  // namespace brimbo
