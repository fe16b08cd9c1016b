// The small rules that a character plays by.
#pragma once

#include "base/math.h"
#include "match/match_types.h"

namespace brimbo {

/// Staggered or knocked down.
constexpr bool IsHurt(PLAYER_STATUS status) {
    return status == PLAYER_STATUS::HIT_ATTACK || status == PLAYER_STATUS::SLIDING;
}

/// Nothing hits a character that is tackling, in an air attack, already hurt or celebrating.
constexpr bool IsHittable(PLAYER_STATUS status) {
    using enum PLAYER_STATUS;
    return status != TACKLE && status != JUMP_KICK && !IsHurt(status) && status != CELEBRATION;
}

/// Standing or running, with no action under way.
constexpr bool IsFree(PLAYER_STATUS status) {
    return status == PLAYER_STATUS::IDLE || status == PLAYER_STATUS::MOVE;
}

/// The way a character falls when a blow comes from that bearing (degrees clockwise from its facing): away from the
/// blow, or towards it when its legs are swept from under it.
FALL FallFrom(float bearing, bool towardsBlow);

/// The step that a fall takes the character, along its own axes.
Vec3 FallStep(FALL fall);

/// Whether a character standing at `feet` can take the free ball. A tackle reaches farther.
bool ReachesBall(Vec3 feet, Vec3 ball, bool tackling);

/// How often an AI opponent of that level misjudges: 1 is clumsy, 3 is as sharp as a partner.
constexpr int AiGradeOf(int level) {
    return level < 2 ? 1 : level < 4 ? 2 : 3;
}

/// Runs a cool-down towards zero.
inline void CountDown(float& timer, float seconds) {
    if (timer > 0) timer -= seconds;
}

}  // namespace brimbo
