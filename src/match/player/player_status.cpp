/*
 * Decides which status a character may enter and what entering it sets off. Status filters a
 * request, SetStatus records it, ShowStatus plays the part that copies share, and BeginAction runs
 * only where the character is its own client's. Most actions take a lock that AnimationRelease
 * lifts; FollowPosition then returns the character to IDLE or MOVE. RunWatchdog releases an action
 * that has run too long.
 */
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/items/weapon.h"
#include "match/player/player.h"
#include "match/player/player_rules.h"

namespace brimbo {
namespace {

/// Null for any other skill.
const char* AirAttackEffect(SKILL skill) {
    // These are the skills that IsAirAttack accepts; one added there needs a case here to have an
    // effect.
    switch (skill) {
        case SKILL::HOVER_KICK: return "Prefab/Effect/FX_Skill";
        case SKILL::DIVE_KICK: return "Prefab/Effect/FX_skill_ironarmor";
        case SKILL::TORNADO: return "Prefab/Effect/FX_skill_sonic";
        default: return nullptr;
    }
}

}  // namespace

// A refused request is dropped without notice, so a caller that must get through asks again, as
// Celebration does each frame. Repeating the current status changes nothing and does not restart
// `_animTimer`.
void Player::Status(PLAYER_STATUS status) {
    const bool breaksLock = status == PLAYER_STATUS::SLIDING || status == PLAYER_STATUS::CELEBRATION;
    if (status == Status() || (StopStatus() && !breaksLock) || !Ani()) return;
    // These flags stop even the two statuses that break the lock. A knock-down asked for while
    // "Tackle" is set has no effect.
    if (Ani()->GetBool("Celebration") || Ani()->GetBool("Tackle") || Ani()->GetBool("Sliding")) return;
    SetStatus(status);
}

void Player::SetStatus(PLAYER_STATUS status) {
    _action._status = status;
    _action._animTimer = 0;
    ShowStatus(status);
    if (IsMine()) BeginAction(status);
}

/// The part of entering a status that the copies play too.
void Player::ShowStatus(PLAYER_STATUS status) {
    using enum PLAYER_STATUS;
    // Comes before any new effect is loaded, since the field holds just one.
    ResourceManager::Release(std::exchange(_action._effect, nullptr));
    // The others can run over a character that lies on the ground. One that a keeper has sent flying still has to fall.
    ControllerSet(status != SLIDING || !IsGrounded() || _hurt._punchHit);

    // A copy's clip can be cut short before its end event, so the status is what ends a swing there.
    if (_weapon) _weapon->Attack(status == ATTACK);
    // Both tests are needed: a LUNGE_KICK skin also enters JUMP_KICK but has no effect here.
    if (const char* effect = AirAttackEffect(Skill()); effect && status == JUMP_KICK) {
        _action._effect = ResourceManager::Load(effect, &Object(), {});
    }
    if (IsHurt(status)) {
        ShowEffect("Prefab/Effect/FX_Hit", 0.2f, Object());
        SoundManager::HitSound(_identity._data, Position());
    }
}

void Player::BeginAction(PLAYER_STATUS status) {
    switch (status) {
        case PLAYER_STATUS::IDLE:
        case PLAYER_STATUS::MOVE: break;
        case PLAYER_STATUS::SHOOT:
            LockWithoutControl();
            Ani()->SetBool("Shoot", true);
            ObjectManager::GetBall()->TeeUp(*this);
            break;
        case PLAYER_STATUS::TACKLE:
            LockWithoutControl();
            Ani()->SetBool("Tackle", true);
            TackleTimerSet();
            break;
        case PLAYER_STATUS::ATTACK:
            // Control stays on, so the stick still works during a swing; BeginThrow is what takes
            // it away.
            Lock();
            Ani()->SetBool("Attack", true);
            ++_action._attackCount;
            PunchTimer(PunchCoolTime());
            _motion._punchDashTimer = _stats._punchDeceleration;
            break;
        case PLAYER_STATUS::JUMP_KICK: BeginAirAttack(); break;
        case PLAYER_STATUS::JUMP_SHOOT:
            // Only the shot pays here. JUMP_DASH joins below the payment and shares just the lock
            // and the hover.
            DashCount(DashCount() - SkillCost());
            Ani()->SetBool("BackFlip", true);
            [[fallthrough]];
        case PLAYER_STATUS::JUMP_DASH:
            LockWithoutControl();
            Gravity(false);
            break;
        case PLAYER_STATUS::HIT_ATTACK: BeginStagger(); break;
        case PLAYER_STATUS::SLIDING: BeginFall(); break;
        case PLAYER_STATUS::CELEBRATION:
            // Must come before Lock, because it ends in Unlock. The other way round,
            // FollowPosition would replace the celebration at once.
            AnimationRelease();
            Lock();
            break;
        case PLAYER_STATUS::STEP_OVER:
            LockWithoutControl();
            Ani()->SetBool("StepOver", true);
            break;
    }
}

void Player::Lock() {
    StopStatus(true);
}

void Player::LockWithoutControl() {
    StopStatus(true);
    Control(false);
}

// Restores all three whatever the action took, so no caller has to know which lock it was. The
// status itself stays until FollowPosition changes it.
void Player::Unlock() {
    StopStatus(false);
    Control(true);
    Gravity(true);
}

// "Sliding" and "Celebration" are not in the list, so whoever ends those must clear them
// separately, as StandUp does.
void Player::AnimationRelease() {
    static constexpr AnimatorId ACTIONS[] = {"JumpKick", "Shoot",     "Tackle", "Attack", "Throw",
                                             "BackFlip", "JumpShoot", "Hit",    "Jump",   "StepOver"};
    for (const AnimatorId action : ACTIONS) Ani()->SetBool(action, false);
    Ani()->SetFloat("Power", 0);
    Throw(false);
    Unlock();
    // Ends the swing now, without waiting for the next status change to do it in ShowStatus.
    if (_weapon) _weapon->Attack(false);
}

/// An unlocked character is IDLE or MOVE by whether it has moved. This is also how every action's status ends.
void Player::FollowPosition() {
    // Compares with the position at the previous call, so a second call without movement in
    // between would report IDLE. The position is recorded under a lock too, or the distance
    // covered by an action would count as a move afterwards.
    if (!StopStatus()) Status(SamePosition(Position(), _motion._lastPos) ? PLAYER_STATUS::IDLE : PLAYER_STATUS::MOVE);
    _motion._lastPos = Position();
}

void Player::RunWatchdog() {
    // A celebration is timed by its own task.
    if (IsFree(Status()) || Status() == PLAYER_STATUS::CELEBRATION) return;
    _action._animTimer += Time::Delta();
    if (_action._animTimer <= ANIM_TIME) return;

    Log::Warning("The watchdog freed {} from status {}", SkinID(), static_cast<int>(Status()));
    AnimationRelease();
    // AnimationRelease leaves the status as it was, so this test still sees the knock-down, which
    // needs its own release.
    if (Status() == PLAYER_STATUS::SLIDING) SlidingRelease();
}

}  // namespace brimbo
