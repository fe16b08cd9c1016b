/*
 * Moves a character by running, dashing, jumping and falling. ControlMove runs it while it has
 * control and otherwise stops its run and leaves it to the action under way. GravityControl
 * carries out the vertical speed that JumpAction sets, and clears the jump and air dash on
 * landing. RunTimers counts down the waits that DashOn and JumpAction check before they start
 * anything. Movement and timers use the frame's time, so each must run once a frame.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/layers.h"
#include "match/pitch/pitch.h"
#include "match/player/player.h"
#include "match/player/player_rules.h"

namespace brimbo {
namespace {

/// The fastest that a character falls.
constexpr float GRAVITY_SPEED = -9.8f;
/// A shooter runs on through the ball at this speed.
constexpr float SHOOT_DASH = 3;
constexpr float SHORT_DASH_SHARE = 0.75f;
/// A move that points down more steeply than this steps on a body instead of pushing it.
constexpr float STEEPEST_PUSH = -0.3f;

}  // namespace

void Player::ControlMove(Vec3 direction) {
    if (!PlayManager::MoveAvailable()) return StandStill();
    if (!_parts._controller->Enabled()) return;
    if (Control() && !Ani()->GetBool("Sliding")) {
        Run(Flat(direction) * RunSpeed());
    } else {
        MoveWithoutControl(Flat(direction));
    }
}

void Player::StandStill() {
    MoveDir({});
    Ani()->SetFloat("Speed", 0);
}

float Player::RunSpeed() const {
    const bool lunging = _motion._punchDashTimer > 0 || (_air._jumpKickDash && Ani()->GetBool("JumpKick"));
    // The factors multiply: a default speed of 5 with a dribble factor of 0.9 and a dash factor of
    // 1.5 gives 6.75.
    float speed = _stats._defaultSpeed * _buffs.Factor(BUFF_TYPE::SPEED_UP);
    if (HoldsBall()) speed *= _stats._dribbleSpeed;
    if (Dash()) speed *= _stats._dashSpeed;
    if (lunging) speed *= _stats._punchSpeed;
    return speed;
}

void Player::Run(Vec3 velocity) {
    // With the ball against a fence the holder runs on the spot, and gets away by turning.
    const bool blocked = HoldsBall() && ObjectManager::GetBall()->ObstacleStop();
    if (!blocked) _parts._controller->Move(velocity * Time::Delta());
    Object().LookAlong(velocity);
    MoveDir(velocity);
    Ani()->SetFloat("Speed", SquaredLength(velocity));
    // Counts the speed asked for, so the distance goes on growing while a fence blocks the holder.
    _motion._moveDistance += Length(velocity) * Time::Delta();
}

void Player::MoveWithoutControl(Vec3 direction) {
    if (Status() == PLAYER_STATUS::JUMP_KICK) Object().LookAlong(direction);
    if (Status() == PLAYER_STATUS::SHOOT) _parts._controller->Move(Object().Forward() * SHOOT_DASH * Time::Delta());
    if (!JumpDash()) Ani()->SetFloat("Speed", 0);
    MoveDir({});
}

void Player::DashOn() {
    // These checks come before any payment, so a refused dash costs nothing.
    if (Dash() || DashTimer() > 0 || !HoldsBall() || !IsFree(Status()) || JumpDash()) return;
    if (!IsGrounded()) return BeginAirDash();

    if (Skill() == SKILL::STEP_OVER) {
        if (Pay(SkillCost())) StartTask(StepOver());
    } else if (Pay(DASH_COST)) {
        // A SHORT_DASH lasts three quarters of the usual time, so 0.4 seconds would become 0.3.
        StartDash(_stats._dashTime * (Skill() == SKILL::SHORT_DASH ? SHORT_DASH_SHARE : 1));
    }
}

void Player::StartDash(float seconds) {
    Dash(true);
    DashTimer(seconds);
}

void Player::Dash(bool dash) {
    // One timer serves both uses: the time left of a dash, then the cool-down after it. RunTimers
    // calls this with false whenever the timer is out, so without the check on Dash() the
    // cool-down would restart for ever and no dash could begin.
    if (Dash() && !dash) DashTimer(_stats._dashCoolTime);
    _motion._dash = dash;
}

void Player::JumpAction() {
    if (!PlayManager::MoveAvailable() || !Control() || Status() == PLAYER_STATUS::ATTACK) return;
    if (JumpDash() || JumpTimer() > 0) return;
    // DoubleJump is asked only in the air, so a jump from the ground never depends on it.
    if (!IsGrounded() && !DoubleJump()) return;

    _air._jumpAction = true;
    // Replaces the vertical speed rather than adding to it, so a second jump rises as fast as the
    // first even in mid-fall.
    _air._jumpDir.y = _stats._jumpSpeed;
    JumpShoot(HoldsBall());
    Jump(true);
}

void Player::Jump(bool jump) {
    // GravityControl calls this in every frame on the ground; the animator hears only of a change.
    if (std::exchange(_air._jump, jump) != jump) Ani()->SetBool("Jump", jump);
}

void Player::GravityControl() {
    if (!_parts._controller->Enabled() || !Gravity()) return;
    if (_air._jumpDir.y > GRAVITY_SPEED) {
        // The rate is added, so it has to be negative to bring the character down.
        _air._jumpDir.y += (HoldsBall() ? _stats._jumpDecOnBall : _stats._jumpDeceleration) * Time::Delta();
    }
    _parts._controller->Move(_air._jumpDir * Time::Delta());
    if (!IsGrounded()) return;

    // The flag lets the cool-down start once, on landing. Otherwise every frame on the ground
    // would renew it and block the next jump.
    if (std::exchange(_air._jumpAction, false)) JumpTimer(_stats._jumpCoolTime);
    Jump(false);
    JumpDash(false);
}

bool Player::IsGrounded() const {
    // A copy is placed rather than moved, so its controller never feels the ground.
    return IsMine() ? _parts._controller->IsGrounded() : Position().y <= GROUND_HEIGHT;
}

void Player::ControllerSet(bool set) {
    _parts._controller->Enabled(set);
}

void Player::RunTimers() {
    const float seconds = Time::Delta();
    CountDown(_motion._dashTimer, seconds);
    if (DashTimer() <= 0) Dash(false);
    CountDown(_motion._punchDashTimer, seconds);
    CountDown(_coolDowns._jumpTimer, seconds);
    CountDown(_coolDowns._tackleTimer, seconds);
    CountDown(_coolDowns._punchTimer, seconds);
    CountDown(_coolDowns._jumpKickTimer, seconds);
    // Unlike the others this timer counts up, and it stops growing once it reaches the time of a
    // full charge.
    if (BallKeepTimer() < _stats._shots._shootMax._time) _kick._ballKeepTimer += seconds;
}

/// Shoves the character past whoever is in the way, but never through a wall.
void Player::Displace(Vec3 offset) {
    Object().Position(Pitch::Confine(Position() + offset, RADIUS, HEIGHT));
}

void Player::OnControllerHit(const ControllerHit& hit) {
    RigidBody* body = hit.other.Body();
    if (!body || body->Kinematic() || hit.moveDirection.y < STEEPEST_PUSH) return;
    const Ball& ball = *ObjectManager::GetBall();
    // A held ball and a shot in flight are left alone, so that running into them does not change
    // their course.
    if (body->Object().GetLayer() == MatchLayers::Get().ball && (!ball.IsFree() || ball.IsShot())) return;
    // The velocity is overwritten, not added to, so staying in contact does not build up speed.
    body->Velocity(WithY(hit.moveDirection, Physics::GRAVITY.y));
}

}  // namespace brimbo
