// Tackles, punches and kicks, as far as the attacker decides them.
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/time.h"
#include "match/flow/play_manager.h"
#include "match/player/player.h"
#include "match/player/player_rules.h"

namespace brimbo {
namespace {

/// The part of a punch's clip, in seconds, in which the fist is out.
constexpr float FIST_OUT = 0.05f;
constexpr float FIST_BACK = 0.27f;

}  // namespace

void Player::Tackle() {
    if (TackleTimer() > 0 || Status() == PLAYER_STATUS::TACKLE) return;
    if (!PlayManager::MoveAvailable() || Ani()->GetBool("JumpKick")) return;
    // Even a refused tackle runs its slide, which ends at once and so cancels the action that was in its way.
    Status(PLAYER_STATUS::TACKLE);
    StartTask(TackleMove());
}

Task Player::TackleMove() {
    float speed = _stats._tackleSpeed;
    while (Status() == PLAYER_STATUS::TACKLE && speed > 0) {
        _parts._controller->Move(Object().Forward() * speed * Time::Delta());
        speed -= _stats._tackleDeceleration * Time::Delta();
        co_await Wait::NextFrame();
    }
    AnimationRelease();
}

void Player::Attack(float power) {
    if (_weapon && power >= _stats._throwTime) {
        BeginThrow(power);
    } else if (!_weapon && Skill() == SKILL::HOVER_KICK && Status() == PLAYER_STATUS::JUMP_KICK) {
        JumpKickTimer(_stats._jumpkickCoolTime);
    } else if ((_weapon || IsGrounded()) && PunchTimer() <= 0) {
        Status(PLAYER_STATUS::ATTACK);
    }
}

void Player::JumpKickAction() {
    // Knocked out of the air, it would lie there with its boot out and fell whoever came by.
    if (JumpDash() || IsHurt(Status())) return;
    JumpDash(true);
    _air._jumpKickDash = UseSkill(SKILL::LUNGE_KICK);
    Ani()->SetFloat("Power", 0);
    Ani()->SetBool("JumpKick", true);
}

/// The levitation borrows the jump kick's clip, but hurts nobody.
bool Player::IsKicking() const {
    return Ani()->GetBool("JumpKick") && !(Skill() == SKILL::LEVITATION && Ani()->GetFloat("Power") > 0.5f);
}

/// Hits fire on entry only. Arming one volume afresh for each attack reaches a victim who was already close, and
/// reaches nobody twice.
void Player::ArmStrike() {
    const bool tackling = Status() == PLAYER_STATUS::TACKLE;
    const bool kicking = !tackling && IsKicking();
    const bool fistOut = _action._animTimer > FIST_OUT && _action._animTimer < FIST_BACK;
    _parts._slide->SetActive(tackling);
    _parts._boot->SetActive(kicking);
    _parts._fist->SetActive(Status() == PLAYER_STATUS::ATTACK && fistOut && !kicking && !_weapon);
}

void Player::Strike(Player& victim) {
    if (!IsHittable(victim.Status()) || victim.Ani()->GetBool("Effect")) return;
    const bool punching = Status() == PLAYER_STATUS::ATTACK;
    const bool power = punching && (HasBuff(BUFF_TYPE::POWER_PUNCH) || Skill() == SKILL::POWER_PUNCH);
    if (punching) SendHit(victim, HIT_TYPE::PUNCH, false, power);
    if (Status() == PLAYER_STATUS::TACKLE) SendHit(victim, HIT_TYPE::TACKLE, true, false);
    if (IsKicking()) SendHit(victim, HIT_TYPE::JUMPKICK, true, power);
}

/// The reward is for the contact, whatever the victim's owner makes of the hit.
void Player::SendHit(Player& victim, HIT_TYPE type, bool sliding, bool power) {
    const Vec3 toAttacker = Normalized(Position() - victim.Position());
    victim.View()->Call("RPCHit", Target::OWNER, type, toAttacker.x, toAttacker.z, sliding, power);
    ChargeSkill(type == HIT_TYPE::TACKLE);
    Vibrate();
}

}  // namespace brimbo
