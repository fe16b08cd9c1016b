// The skills that are played on the ground, or in answer to a hit.
#include "engine/animation/animator.h"
#include "engine/scene/game_timer.h"
#include "engine/scene/time.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/pitch/pitch.h"
#include "match/player/player.h"
#include "match/tuning.h"

namespace brimbo {
namespace {

constexpr float DODGE_HEIGHT = 5;
/// How long a dodger hangs in the air.
constexpr float WOOD_TIME = 0.25f;

}  // namespace

/// Whether it falls to this client to apply this character's skill to the other.
bool Player::IsOwnOpponent(const Player& other) const {
    return other.Team() != Team() && other.IsMine();
}

bool Player::DoubleJump() {
    if (!HoldsBall() || !UseSkill(SKILL::DOUBLE_JUMP)) return false;
    JumpDash(true);
    Ani()->SetBool("Double_Jump", true);
    View()->Call("SkillEffect", Target::ALL);
    return true;
}

Task Player::StepOver() {
    Status(PLAYER_STATUS::STEP_OVER);
    // The pad overwrites this every frame. An AI never lets go.
    XButtonClick(true);
    for (const GameTimer timer; timer.Seconds() < _stats._stepOverTime;) {
        if (!HoldsBall() || !XButtonClick() || Status() != PLAYER_STATUS::STEP_OVER) break;
        co_await Wait::NextFrame();
    }
    StartDash(_stats._dashTime);
    if (Status() != PLAYER_STATUS::HIT_ATTACK) AnimationRelease();
}

void Player::FatherForce() {
    if (Skill() != SKILL::FORCE_PUSH) throw BadMessage("this character has no push");
    if (IsMine()) DashCount(DashCount() - SkillCost());

    for (Player* victim : ObjectManager::GetPlayerList()) {
        const Vec3 start = victim->Position();
        if (!IsOwnOpponent(*victim) || SquaredLength(start - Position()) >= _stats._forceValue) continue;
        const Vec3 push = Normalized(Flat(start - Position())) * _stats._forceDeceleration;
        victim->Object().LookAlong(-push);
        victim->Displace(Pitch::FindBarrier(start, push).value_or(start + push) - start);
    }
}

/// True when the hit that was about to land has been avoided.
bool Player::Dodge() {
    if (!UseSkill(SKILL::DODGE)) return false;
    View()->Call("SkillEffect", Target::ALL);
    GrantInvincibility(EtcValue("invincibility") / 2);
    Ani()->SetTrigger("Dodge");
    Displace(Axis::UP * DODGE_HEIGHT);
    SetShootUI(false, 0);
    StartTask(WaitGravity());
    return true;
}

Task Player::WaitGravity() {
    Gravity(false);
    co_await Wait::Seconds(WOOD_TIME);
    Gravity(true);
}

/// True when the heavy hit that was about to land has been taken as a light one.
bool Player::Shield() {
    if (!UseSkill(SKILL::SHIELD)) return false;
    Stagger(false);
    View()->Call("SkillEffect", Target::ALL);
    return true;
}

void Player::SkillEffect() {
    if (Skill() == SKILL::SHIELD) ShowEffect("Prefab/Effect/FX_skill_terminator", 0.5f, Object());
    if (Skill() == SKILL::DOUBLE_JUMP) ShowEffect("Prefab/Effect/FX_skill_tamsk", 0.5f, Position());
    if (Skill() == SKILL::DODGE) ShowEffect("Prefab/Effect/FX_skill_vasimo", 1, Position());
}

}  // namespace brimbo
