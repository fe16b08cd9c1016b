/*
 * Turns the tree's choice into commands to the character. Moves, passes and tackles head for the
 * target position that earlier nodes have set, while a shot works out its own aim at the goal.
 * Since an action always returns true, the selector above it looks no further in that tick.
 */
#include "ai/nodes/actions.h"

#include "ai/nodes/situation.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "match/tuning.h"

namespace brimbo {
namespace {

constexpr float ARRIVED = 1;
constexpr int LOWEST_DASHING_GRADE = 2;
/// Seconds: enough to throw a weapon all the way.
constexpr float PUNCH_CHARGE_TIME = 1;

constexpr float LONGEST_PASS = 40;
// A pass of 20 units gets a charge of 0.3, and from 40 units on it stays at 0.6.
constexpr float CHARGE_PER_UNIT_OF_PASS = 0.015f;

constexpr float AIM_SCATTER = 2.5f;
/// From nearer than this, squared, a hard shot would only go over the bar.
constexpr float CLOSE_RANGE = 40;
constexpr float BACK_FLIP_HANG_TIME = 0.7f;

}  // namespace

bool MoveAction::Run(Player& p) {
    const Vec3 way = Flat(p.TargetPos() - p.Position());
    // Height is left out of the distance, so a jump does not undo the arrival. The early return
    // also keeps a zero vector out of Normalized.
    if (SquaredLength(way) < ARRIVED * ARRIVED) {
        p.Object().LookAlong(Flat(TheBall().Position() - p.Position()));
        p.Ani()->SetFloat("Speed", 0);
        return true;
    }
    if (Chance(WHIM_PERCENT) && p.AiGrade() >= LOWEST_DASHING_GRADE) p.DashOn();
    p.ControlMove(Normalized(way));
    return true;
}

bool PunchAction::Run(Player& p) {
    p.Attack(PUNCH_CHARGE_TIME);
    return true;
}

bool PassAction::Run(Player& p) {
    // A kick under way takes the tick, so it is not started a second time.
    if (p.Status() == PLAYER_STATUS::SHOOT) return true;
    const Vec3 way = p.TargetPos() - p.Position();
    p.ControlMove(Normalized(Flat(way)));
    p.Shoot(std::min(Length(way), LONGEST_PASS) * CHARGE_PER_UNIT_OF_PASS);
    return true;
}

bool ShootAction::Run(Player& p) {
    const bool kicking = p.Status() == PLAYER_STATUS::SHOOT;
    // Skipped in the air and during a kick, so _power stays as it was last drawn on the ground.
    if (!p.Jump() && !kicking) Aim(p);
    if (p.Skill() == SKILL::BACK_FLIP_SHOT && (p.Jump() || Chance(WHIM_PERCENT))) {
        PlayBackFlip(p);
    } else if (!kicking) {
        p.Shoot(_power);
    }
    return true;
}

void ShootAction::Aim(Player& p) {
    const Vec3 way = TargetGoalPosition(p) + Scatter(AIM_SCATTER) - p.Position();
    const float charged = p.BallKeepTimer();
    // The distance is to the scattered point: 6 units give 36 when squared and cap the charge, 7
    // give 49 and do not.
    const float most = SquaredLength(way) < CLOSE_RANGE ? std::min(charged, Tuning("ShootMid")._time) : charged;
    _power = Random::Range(Tuning("ShootLow")._time, most);
    p.ControlMove(Normalized(Flat(way)));
}

// Each call advances the move by one step: jump until above AIR_SKILL_HEIGHT, enter JUMP_SHOOT if
// the skill can be paid for, then add up frame times until they pass 0.7 seconds, and strike.
void ShootAction::PlayBackFlip(Player& p) {
    if (!IsHighEnoughForSkill(p)) {
        p.JumpAction();
    } else if (p.Status() != PLAYER_STATUS::JUMP_SHOOT) {
        if (p.CanAffordSkill()) p.Status(PLAYER_STATUS::JUMP_SHOOT);
    } else if (_jumpShootTimer += Time::Delta(); _jumpShootTimer > BACK_FLIP_HANG_TIME) {
        p.AcrobaticShoot(_power);
        _jumpShootTimer = 0;
    }
}

bool TackleAction::Run(Player& p) {
    const bool skill = IsAirAttack(p.Skill()) && p.CanAffordSkill();
    const Vec3 way = Normalized(p.TargetPos() - p.Position());
    if (!skill && !p.Jump()) {
        p.ControlMove(way);
        p.Tackle();
    } else if (IsJumpKicking(p)) {
        // This case comes before the skill test below, so a kick under way is steered and not
        // started afresh.
        p.ControlMove(way);
    } else if (skill && IsHighEnoughForSkill(p)) {
        p.Status(PLAYER_STATUS::JUMP_KICK);
    } else {
        p.JumpAction();
    }
    return true;
}

}  // namespace brimbo
