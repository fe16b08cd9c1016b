#pragma once

#include <cstdint>

#include "foundation/shared_types.h"

// The vocabulary of a match. The numbers travel in room messages, so they never change; `IsKnown` is how the room
// client tells whether a number from a peer names a member.

namespace brimbo {

/// Only DEFAULT has a time-up rule.
enum class GAME_TYPE { DEFAULT = 0, ELIMINATION = 1, SURVIVAL = 2 };

enum class PLAY_STATUS { PLAY = 0, RESULT = 1 };

enum class PLAYER_TYPE { USER = 0, AI = 1 };

enum class PLAYER_STATUS {
    IDLE = 0,
    MOVE = 1,
    SHOOT = 2,
    TACKLE = 3,
    ATTACK = 4,
    JUMP_KICK = 5,
    JUMP_SHOOT = 6,
    JUMP_DASH = 7,
    HIT_ATTACK = 8,  ///< Staggered by a light hit.
    SLIDING = 9,     ///< Knocked down.
    CELEBRATION = 10,
    STEP_OVER = 11,
};

enum class HIT_TYPE : std::int16_t { PUNCH = 0, TACKLE = 1, BALL = 2, WEAPON = 3, FRYINGPAN = 4, JUMPKICK = 5 };

/// The way a knocked-down character falls, along its own axes. BY_SHOT is forward too, with a tumble of its own.
enum class FALL { FORWARD = 0, BACKWARD = 1, RIGHT = 2, LEFT = 3, BY_SHOT = 4 };

/// The device with which a goal's keeper fends off attackers.
enum class PUNCH_TYPE { PUNCH = 0, LONG_PUNCH = 1, SWATTER = 2, ICE_PUNCH = 3, UPPERCUT = 4, SHUTTER = 5, FRYPAN = 6 };

/// The band of a shot's charge. An OVERFLOW shot is overhit and soars.
enum class BALL_POWER { SLOW = 0, NORMAL = 1, FAST = 2, OVERFLOW = 3 };

/// The columns of the pitch grid, from -x to +x.
enum class REGION_WIDTH {
    HOME_GOAL = 0,
    HOME_DEF = 1,
    HOME_MID = 2,
    HOME_ATT = 3,
    CENTER = 4,
    AWAY_ATT = 5,
    AWAY_MID = 6,
    AWAY_DEF = 7,
    AWAY_GOAL = 8,
};

/// The rows of the pitch grid, from +z to -z.
enum class REGION_HEIGHT { TOP = 0, TOP_MID = 1, MID = 2, BOT_MID = 3, BOT = 4 };

constexpr TEAM_TYPE Opponent(TEAM_TYPE team) {
    return team == TEAM_TYPE::HOME ? TEAM_TYPE::AWAY : TEAM_TYPE::HOME;
}

constexpr bool IsKnown(TEAM_TYPE team) {
    return team == TEAM_TYPE::HOME || team == TEAM_TYPE::AWAY;
}
constexpr bool IsKnown(PLAYER_STATUS s) {
    return s >= PLAYER_STATUS::IDLE && s <= PLAYER_STATUS::STEP_OVER;
}
constexpr bool IsKnown(HIT_TYPE type) {
    return type >= HIT_TYPE::PUNCH && type <= HIT_TYPE::JUMPKICK;
}
constexpr bool IsKnown(FALL fall) {
    return fall >= FALL::FORWARD && fall <= FALL::BY_SHOT;
}
constexpr bool IsKnown(BALL_POWER power) {
    return power >= BALL_POWER::SLOW && power <= BALL_POWER::OVERFLOW;
}

}  // namespace brimbo
