#pragma once

#include <functional>

// The vocabulary that the match, the services and the screens share. The numbers travel in room messages and in
// saved profiles, so they never change.

namespace brimbo {

/// DEFAULT is coins, SPECIAL is gems.
enum class COIN_TYPE { DEFAULT = 0, SPECIAL = 1 };

/// HOME defends pitch column 0 and attacks towards +x.
enum class TEAM_TYPE { HOME = 0, AWAY = 1 };

enum class MATCH_LEAGUE { NORMAL = 0, HIGH = 1, BEST = 2, FRIEND = 3 };

/// Matchmaking pairs only players of the same level.
enum class MATCH_LEVEL { LOW = 0, MIDDLE = 1, HIGH = 2, BEST = 3 };

enum class STAFF_ATTRIBUTE {
    STUN_DOWN = 0,
    MOVE_SPEED = 1,
    DASH_SPEED = 2,
    DRIBBLE = 3,
    LOBBY_BONUS = 4,
    SKIN_LEVEL = 5,
    LOBBY_GEM = 6,
    TACKLE_SPEED = 7,
    MP_CHARGE = 8,
    TACKLE_COOLTIME = 9,
    PUNCH_COOLTIME = 10,
};

enum class ITEM_TYPE { WEAPON = 0, BUFF = 1 };

/// A buff's number is also its item's id.
enum class BUFF_TYPE { NONE = 0, SPEED_UP = 2001, POWER_SHOOT = 2002, PRECISION_SHOOT = 2003, POWER_PUNCH = 2004 };

enum class SKIN_STATS { SHOOT = 0, TACKLE = 1, DRIBBLE = 2, DASH = 3 };

/// Picks a character's set of hit cries.
enum class GENDER { MALE = 0, FEMALE = 1 };

using PopupCallback = std::function<void(bool ok)>;
using UICallback = std::function<void()>;

}  // namespace brimbo
