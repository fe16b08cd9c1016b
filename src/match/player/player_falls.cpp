// Staggering, going down, flying back and getting up again.
#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "match/pitch/pitch.h"
#include "match/player/player.h"
#include "match/player/player_rules.h"
#include "match/tuning.h"

namespace brimbo {
namespace {

constexpr float FLY_SPEED = 25;

}  // namespace

void Player::Stagger(bool power) {
    // BeginStagger picks the strength of the clip from this flag, so it is stored before the
    // status changes.
    _hurt._powerHit = power;
    Status(PLAYER_STATUS::HIT_ATTACK);
}

void Player::KnockDown(FALL fall, bool byDevice) {
    SlidingPos(fall);
    _hurt._punchHit = byDevice;
    Status(PLAYER_STATUS::SLIDING);
}

/// It lasts until its clip's end event.
void Player::BeginStagger() {
    AnimationRelease();
    LockWithoutControl();
    Ani()->SetFloat("Power", _hurt._powerHit ? 1 : 0);
    Ani()->SetBool("Hit", true);
    Vibrate();
    DropBall();
}

void Player::BeginFall() {
    AnimationRelease();
    LockWithoutControl();
    StandStill();
    // FallStep answers in the character's own axes and the rotation turns that into the pitch's: a
    // BACKWARD fall shifts it one step opposite to its facing.
    Displace(Object().Rotation() * FallStep(SlidingPos()));
    Ani()->SetFloat("Sliding_Pos", static_cast<float>(SlidingPos()));
    Ani()->SetBool("Sliding", true);
    Vibrate();
    DropBall();
    // A critical fall gets no timer, because JumpKickCrtical gets the character up once its flight
    // is over.
    if (!_hurt._critical) StartTask(SlidingTime());
}

Task Player::SlidingTime() {
    co_await Wait::Seconds(_stats._slidingTime);
    SlidingRelease();
    AnimationRelease();
}

void Player::SlidingRelease() {
    // KnockDown does not touch this flag. Left set, it would keep the next ordinary fall from
    // starting its timer.
    _hurt._critical = false;
    Ani()->SetBool("Sliding", false);
    GrantInvincibility(EtcValue("invincibility"));
}

void Player::StartFlyBack(Task flight) {
    // Two flights at once would both displace the character in each frame, so the earlier one ends
    // first.
    _hurt._flyBack.Stop();
    _hurt._flyBack = StartTask(std::move(flight));
}

/// Until it gets up, or the next two steps would take it into a wall.
Task Player::FlyBack(Vec3 velocity) {
    while (Status() == PLAYER_STATUS::SLIDING) {
        const Vec3 step = velocity * Time::Delta();
        if (Pitch::FindBarrier(Position(), step * 2.0f)) break;
        const Vec3 intended = Position() + step;
        Displace(step);
        // Displace confines the position to the pitch. Landing anywhere but the intended spot
        // means that something stopped the character, which ends the flight.
        if (!SamePosition(Position(), intended)) break;
        co_await Wait::NextFrame();
    }
}

Task Player::GoalKeeperPunch(float speedFactor) {
    return FlyBack(-Object().Forward() * FLY_SPEED * speedFactor);
}

Task Player::JumpKickCrtical() {
    co_await FlyBack(-Object().Forward() * FLY_SPEED);
    SlidingRelease();
    AnimationRelease();
}

void Player::TornadoHit(Vec3 dir) {
    StartFlyBack(TornadoHitRoutine(dir));
}

Task Player::TornadoHitRoutine(Vec3 dir) {
    return FlyBack(dir * _stats._tornadoSpeed);
}

/// The character blinks for as long as it lasts.
void Player::GrantInvincibility(float seconds) {
    Invincibility(seconds);
    Ani()->SetBool("Effect", seconds > 0);
}

void Player::WearOffInvincibility() {
    // Without this return the blink would be switched off again in every frame; this way it
    // happens once, as the time runs out.
    if (Invincibility() <= 0) return;
    _hurt._invincibility -= Time::Delta();
    if (Invincibility() <= 0) Ani()->SetBool("Effect", false);
}

}  // namespace brimbo
