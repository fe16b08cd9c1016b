// How a computer player reads the pitch: the small questions that many nodes ask.
#pragma once

#include "base/random.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/player/player.h"

namespace brimbo {

/// The chance in each tick of a dash, a tackle or a skill move: about once in three seconds.
inline constexpr float WHIM_PERCENT = 0.5f;
/// Near the top of a jump, where the air skills are played.
inline constexpr float AIR_SKILL_HEIGHT = 3.8f;

inline bool Chance(float percent) {
    return Random::Range(0.0f, 100.0f) < percent;
}

inline float SquaredDistance(const Component& a, const Component& b) {
    return SquaredLength(a.Object().Position() - b.Object().Position());
}

/// Throws when the match has none, which ends the tree.
Ball& TheBall();
Player* Teammate(const Player& p);
/// The middle of the goal that `p` attacks, on the ground.
Vec3 TargetGoalPosition(const Player& p);

inline bool IsJumpKicking(const Player& p) {
    return p.Status() == PLAYER_STATUS::JUMP_KICK;
}
inline bool IsHighEnoughForSkill(const Player& p) {
    return p.Position().y > AIR_SKILL_HEIGHT;
}

/// Whether a step along the pitch leads towards the goal that the side attacks.
constexpr bool IsForward(TEAM_TYPE team, float stepX) {
    return team == TEAM_TYPE::HOME ? stepX > 0 : stepX < 0;
}
inline bool IsAhead(const Player& p, Vec3 point) {
    return IsForward(p.Team(), point.x - p.Position().x);
}

/// A random offset on the ground, up to `reach` along each axis.
Vec3 Scatter(float reach);

}  // namespace brimbo
