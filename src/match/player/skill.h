#pragma once

#include <string_view>

namespace brimbo {

/// What sets a skin apart in play. Those down to SHIELD are paid from the gauge; the rest are free.
enum class SKILL {
    NONE,
    HOVER_KICK,       ///< A held in the air: hangs there kicking, and can still steer.
    DIVE_KICK,        ///< A held in the air: dives forward and lands with a blast.
    TORNADO,          ///< A held in the air: pulls in opponents and the free ball.
    DOUBLE_JUMP,      ///< B in the air with the ball.
    LUNGE_KICK,       ///< X in the air: the jump kick carries farther.
    STEP_OVER,        ///< X with the ball: a feint that no tackle gets through, then a free dash.
    AIR_DASH,         ///< X in the air with the ball.
    LEVITATION,       ///< X in the air with the ball: floats over the defence.
    BACK_FLIP_SHOT,   ///< A held in the air with the ball: hangs there until the shot is charged.
    FORCE_PUSH,       ///< Every shot shoves nearby opponents away.
    DODGE,            ///< Vanishes upwards instead of being hit.
    SHIELD,           ///< Staggers instead of going down.
    POWER_PUNCH,      ///< Every punch stuns.
    KICK_OFF_WEAPON,  ///< Gets a frying pan after each goal of its side.
    SHORT_DASH,       ///< Shorter dashes, so the next one comes sooner.
    FAST_THROW,       ///< Weapons fly faster and home in.
};

/// NONE for a skin without a skill.
SKILL SkillOf(std::string_view skinID);

/// Whether the skill is one of those played by entering status JUMP_KICK.
constexpr bool IsAirAttack(SKILL skill) {
    return skill == SKILL::HOVER_KICK || skill == SKILL::DIVE_KICK || skill == SKILL::TORNADO;
}

}  // namespace brimbo
