// The skills that defy gravity.
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/game_timer.h"
#include "engine/scene/time.h"
#include "foundation/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/player/player.h"
#include "match/player/player_rules.h"

namespace brimbo {
namespace {

/// The clips that "Skill_Type" chooses from.
enum class SKILL_CLIP { HOVER = 0, DIVE = 1, FLOAT = 2, SPIN = 3 };

// These skills share the clip flag "JumpKick". A "Power" of 1 sets them apart from the plain jump
// kick, which uses 0, and IsKicking relies on it to keep a levitation harmless.
void PlaySkillClip(Animator& ani, SKILL_CLIP clip) {
    ani.SetFloat("Skill_Type", static_cast<float>(clip));
    ani.SetFloat("Power", 1);
    ani.SetBool("JumpKick", true);
}

}  // namespace

/// Whoever asks for status JUMP_KICK has checked the gauge.
void Player::BeginAirAttack() {
    Lock();
    Gravity(false);
    if (!IsAirAttack(Skill())) return PlaySkillClip(*Ani(), SKILL_CLIP::HOVER);
    DashCount(DashCount() - SkillCost());
    StartTask(Skill() == SKILL::HOVER_KICK ? JumpKick() : Skill() == SKILL::DIVE_KICK ? IronFly() : Tornado());
}

// "JumpKick" has to fall here, or IsKicking would hold and ArmStrike would keep the boot out.
void Player::EndAirSkill() {
    Unlock();
    Ani()->SetBool("Jump", false);
    Ani()->SetBool("JumpKick", false);
}

Task Player::JumpKick() {
    PlaySkillClip(*Ani(), SKILL_CLIP::HOVER);
    co_await Wait::Seconds(_stats._jumpKickTime);
    EndAirSkill();
}

Task Player::IronFly() {
    PlaySkillClip(*Ani(), SKILL_CLIP::DIVE);
    Control(false);
    // Landing on a keeper ends the dive as well as landing on the turf does.
    while (Position().y > GROUND_HEIGHT && !IsGrounded()) {
        // Nothing adds up from frame to frame, so the dive is a straight line at constant speed as
        // long as the body keeps its heading. `_ironFlyDeceleration` scales the sinking: twice the
        // value sinks twice as fast.
        const Vec3 velocity =
            Object().Forward() * _stats._ironFlySpeed + Physics::GRAVITY * _stats._ironFlyDeceleration;
        _parts._controller->Move(velocity * Time::Delta());
        co_await Wait::NextFrame();
    }
    View()->Call("JumpKickExplosion", Target::ALL);
    EndAirSkill();
}

void Player::JumpKickExplosion() {
    if (Skill() != SKILL::DIVE_KICK) throw BadMessage("this character has no blast");
    if (IsMine()) SoundManager::VibrateOn(0);
    ShowEffect("Prefab/Effect/FX_explotion", 3, Position());
    SoundManager::PlayEffect("Sound/kick_spin_fall");
    // After a goal or outside play the blast is only a show: the effect and the sound above still
    // run, but nobody falls.
    if (ObjectManager::GetBall()->Goal() || !PlayManager::GameStart()) return;

    for (Player* victim : ObjectManager::GetPlayerList()) {
        // Unlike a blow, the blast also fells an opponent in an air attack.
        const bool exposed = IsHittable(victim->Status()) || victim->Status() == PLAYER_STATUS::JUMP_KICK;
        if (!IsOwnOpponent(*victim) || !exposed || victim->Invincibility() > 0) continue;
        // Both sides are squares, and height counts. With a `_blastValue` of 25, a victim 4 units
        // away (16) is hit and one at exactly 5 is not.
        if (SquaredLength(victim->Position() - Position()) >= _stats._blastValue) continue;
        victim->View()->Call("JumpKickHit", Target::ALL, false, GetSlidingAngle(victim->Position(), false));
    }
}

Task Player::Tornado() {
    PlaySkillClip(*Ani(), SKILL_CLIP::SPIN);
    // The pad overwrites this every frame. An AI never lets go.
    AButtonClick(true);
    for (const GameTimer timer; timer.Seconds() < _stats._tornadoTime && AButtonClick();) co_await Wait::NextFrame();
    // Undoes the press above, or an AI would still hold the button after its spin.
    AButtonClick(false);
    EndAirSkill();
}

/// Neither invincibility, a dodge nor a shield helps against the wind.
void Player::BlowTornado() {
    // The wind's push for this frame, towards the eye and equally strong at any distance within
    // reach. The reach is a square too: with `_tornadoValue` 36, `_tornadoSpeed` 5 and a frame of
    // 0.02 s, a victim 5 units away moves 0.1, and one at 6 gets zero.
    const auto pullOn = [this](Vec3 toEye) {
        const bool caught = SquaredLength(toEye) < _stats._tornadoValue;
        return caught ? Normalized(toEye) * _stats._tornadoSpeed * Time::Delta() : Vec3();
    };
    for (Player* victim : ObjectManager::GetPlayerList()) {
        if (!IsOwnOpponent(*victim) || victim->Status() == PLAYER_STATUS::SLIDING) continue;
        const Vec3 toEye = Flat(Position() - victim->Position());
        if (SquaredLength(toEye) < _stats._tornadoDec) {
            // It must face the eye before it falls backward, so that the fall and the fling both
            // lead away from the eye.
            victim->Object().LookAlong(toEye);
            victim->KnockDown(FALL::BACKWARD);
            victim->TornadoHit(-Normalized(toEye));
        } else {
            victim->Displace(pullOn(toEye));
        }
    }
    Ball& ball = *ObjectManager::GetBall();
    if (ball.IsFree() && ball.View()->IsMine()) ball.Displace(pullOn(Flat(Position() - ball.Position())));
}

/// The back flip holds until its shot, which can never come once the ball has been taken away.
void Player::EndIdleBackFlip() {
    if (Status() == PLAYER_STATUS::JUMP_SHOOT && !HoldsBall() && !Ani()->GetBool("JumpShoot")) AnimationRelease();
}

void Player::BeginAirDash() {
    if (!UseSkill(SKILL::AIR_DASH) && !UseSkill(SKILL::LEVITATION)) return;
    JumpDash(true);
    Lock();
    Gravity(false);
    StartTask(Skill() == SKILL::AIR_DASH ? JumpDashAction(MoveDir()) : Levitation());
}

// `runUp` is a velocity and `_jumpDashSpeed` a factor on it: a run at 11 with a factor of 2 dashes
// at 22, and "Speed" becomes 484, enough for the dash trail. From a standstill it hangs in place.
// The direction stays as it was at the start.
Task Player::JumpDashAction(Vec3 runUp) {
    const Vec3 velocity = runUp * _stats._jumpDashSpeed;
    Control(false);
    for (const GameTimer timer; timer.Seconds() < _stats._jumpDashTime;) {
        _parts._controller->Move(velocity * Time::Delta());
        Ani()->SetFloat("Speed", SquaredLength(velocity));
        co_await Wait::NextFrame();
    }
    Unlock();
}

Task Player::Levitation() {
    PlaySkillClip(*Ani(), SKILL_CLIP::FLOAT);
    View()->Call("TubeAnimation", Target::ALL, true);
    co_await Wait::Seconds(_stats._levitationTime);
    View()->Call("TubeAnimation", Target::ALL, false);
    EndAirSkill();
}

void Player::TubeAnimation(bool on) {
    // Null for a body without a tube, since ResetBody finds none there.
    if (_parts._tubeAni) _parts._tubeAni->SetBool("Skill", on);
}

}  // namespace brimbo
