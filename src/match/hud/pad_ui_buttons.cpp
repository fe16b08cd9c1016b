// What the pad's four buttons do.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "match/hud/pad_ui.h"
#include "match/items/weapon.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

/// Seconds after a shot, and after a punch, before A can begin another charge.
constexpr float SHOT_LOCK_OUT = 0.5f;
constexpr float PUNCH_LOCK_OUT = 0.2f;
/// Units that a throw reaches for each second of its charge.
constexpr float THROW_REACH = 20;
constexpr float PASS_REQUEST_SECONDS = 3;

/// True once for each press, even for one that began while the pad was not listening.
bool TakePress(PadButton button, bool& armed) {
    // Arming follows the button on each call: the first held frame returns true and disarms, later
    // held frames return false, and a released frame arms again.
    const bool held = Input::State(button).held;
    return std::exchange(armed, !held) && held;
}

/// A charge goes off when its button is let go, or by itself once it is full.
bool GoesOff(float charge, float full, bool held) {
    // With full at 1, a charge of 0.3 goes off on release, and one of 1 while still held.
    return charge > 0 && (!held || charge >= full);
}

}  // namespace

void PadUI::WorkA(Player& human) {
    const bool held = Input::State(PadButton::A).held;
    if (_waitTimer > 0) _waitTimer -= Time::Delta();
    human.AButtonClick(held);

    if (held && _aButton && human.Status() != PLAYER_STATUS::CELEBRATION) {
        human.HoldsBall() ? ChargeShot(human) : ChargePunch(human);
    }
    // Arming needs the button up and the lock-out over, so holding A through a full charge does
    // not start a second one.
    if (!held && _waitTimer <= 0) {
        _aButton = true;
        human.SetShootUI(false, 0);
    }
    if (GoesOff(_shootTimer, _maxShoot, held)) ReleaseShot(human);
    if (GoesOff(_punchTimer, _maxPunch, held)) ReleasePunch(human);
}

void PadUI::ChargeShot(Player& human) {
    // The cap keeps the value shown and shot from exceeding the maximum, and GoesOff() still sees
    // it as full.
    _shootTimer = std::min(_shootTimer + Time::Delta(), _maxShoot);
    if (human.IsGrounded()) {
        human.SetShootUI(true, _shootTimer);
    } else if (human.Skill() == SKILL::BACK_FLIP_SHOT && human.CanAffordSkill() && human.JumpShoot()) {
        human.Status(PLAYER_STATUS::JUMP_SHOOT);
    }
}

void PadUI::ChargePunch(Player& human) {
    _punchTimer = std::min(_punchTimer + Time::Delta(), _maxPunch);
    human.Ani()->SetBool("Charge", true);
    if (!human.IsGrounded()) {
        // The kick must be off cooldown and affordable, and a weapon in hand rules it out.
        const bool ready = human.JumpKickTimer() <= 0 && !human.Weapon() && human.CanAffordSkill();
        if (ready && IsAirAttack(human.Skill())) human.Status(PLAYER_STATUS::JUMP_KICK);
    } else if (human.Weapon() && _punchTimer > _throwTime) {
        FaceThrowTarget(human);
        human.Weapon()->SetLineRender(ThrowPoint(human));
    }
}

void PadUI::FaceThrowTarget(Player& human) {
    _target = AutoTarget(human.Position(), ThrowPoint(human));
    // A target in mid-jump must not tip the thrower over backwards.
    if (_target) human.Object().LookAlong(Flat(_target->Position() - human.Position()));
}

Vec3 PadUI::ThrowPoint(const Player& human) const {
    // A charge of 0.5 seconds puts the point 10 units ahead, so a longer charge also lengthens the
    // target cone.
    return human.Position() + human.Object().Forward() * _punchTimer * THROW_REACH;
}

void PadUI::ReleaseShot(Player& human) {
    // The ball may have been lost during the charge; then no shot is made and no lock-out is set.
    if (human.HoldsBall()) {
        human.IsGrounded() ? human.Shoot(_shootTimer) : human.AcrobaticShoot(_shootTimer);
        _waitTimer = SHOT_LOCK_OUT;
    } else {
        human.SetShootUI(false, 0);
    }
    _aButton = false;
    _shootTimer = 0;
}

void PadUI::ReleasePunch(Player& human) {
    human.Ani()->SetBool("Charge", false);
    if (!human.HoldsBall()) {
        const bool throws = human.IsGrounded() && human.Weapon() && _punchTimer >= _throwTime;
        // The aim is taken again on release, as the target may have moved since the last charging
        // frame, and the result replaces any earlier _target.
        if (throws) FaceThrowTarget(human);
        if (throws && _target) {
            human.Weapon()->TargetPlayer(_target);
            human.Control(false);
        }
        human.Attack(_punchTimer);
        _waitTimer = PUNCH_LOCK_OUT;
    }
    _aButton = false;
    _punchTimer = 0;
}

void PadUI::DropCharges(Player& human) {
    // This runs every frame while movement is barred; the exchange clears each charge, so its
    // visuals are reset just once. The arming of A is left alone, so a button still held can begin
    // a new charge from zero.
    if (std::exchange(_shootTimer, 0) > 0) human.SetShootUI(false, 0);
    if (std::exchange(_punchTimer, 0) > 0) human.Ani()->SetBool("Charge", false);
}

void PadUI::WorkB(Player& human) {
    if (TakePress(PadButton::B, _bButton)) human.JumpAction();
}

void PadUI::WorkX(Player& human) {
    // The press is used up even when no branch below acts, for instance during a tackle.
    if (TakePress(PadButton::X, _xButton)) {
        if (human.HoldsBall()) {
            human.DashOn();
        } else if (human.IsGrounded()) {
            if (human.Status() != PLAYER_STATUS::TACKLE) human.Tackle();
        } else if (!human.Ani()->GetBool("JumpKick") && human.Status() != PLAYER_STATUS::CELEBRATION) {
            human.JumpKickAction();
        }
    }
    human.XButtonClick(Input::State(PadButton::X).held);
}

void PadUI::WorkY(Player& human, bool canCall) {
    // The timer runs before the canCall test, so a call still expires when the partner no longer
    // has the ball. Holding Y sets it back to 3 seconds each frame.
    if (_requestTimer > 0) {
        _requestTimer -= Time::Delta();
        if (_requestTimer <= 0) human.PassRequest(false);
    }
    if (!canCall || !Input::State(PadButton::Y).held) return;
    human.PassRequest(true);
    _requestTimer = PASS_REQUEST_SECONDS;
}

}  // namespace brimbo
