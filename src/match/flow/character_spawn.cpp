/*
 * Turns spawn data and player properties into checked values. Both share one range check for
 * levels but differ on failure: bad spawn data throws, while a bad property is logged and
 * replaced.
 */
#include "match/flow/character_spawn.h"

#include <algorithm>

#include "base/log.h"
#include "match/flow/room_properties.h"

namespace brimbo {
namespace {

bool IsLevel(int level) {
    return level >= 0 && level <= CharacterSpawn::MAX_LEVEL;
}

}  // namespace

CharacterSpawn CharacterSpawn::Read(const RoomValues& data, PLAYER_TYPE type) {
    CharacterSpawn spawn{data.At<TEAM_TYPE>(0), data.At<int>(1)};
    // A human's data ends here, so reading on would throw for the missing values.
    if (type == PLAYER_TYPE::USER) return spawn;

    spawn.name = data.At<std::string>(2);
    spawn.skinID = data.At<std::string>(3);
    spawn.level = data.At<int>(4);
    if (!IsLevel(spawn.level)) throw BadMessage("a character's level is out of range");
    return spawn;
}

int LevelUnder(const PropertyTable& properties, const char* key) {
    const int level = properties.Int(key);
    if (IsLevel(level)) return level;
    Log::Warning("Ignored the player property {} = {}: it is no level", key, level);
    return 1;
}

int BoostedLevelUnder(const PropertyTable& properties, const char* key) {
    // Each part is checked before the sum, which is then at most 80 and cannot overflow; 30 and 15
    // give 45, capped to 40.
    const int level = LevelUnder(properties, key) + LevelUnder(properties, PlayerProperties::UP_LEVEL);
    return std::min(level, CharacterSpawn::MAX_LEVEL);
}

}  // namespace brimbo
