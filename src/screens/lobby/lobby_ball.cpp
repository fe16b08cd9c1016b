/*
 * Gives the ball its shot, its goal flag, its sounds and its spin. Shoot clears the flag and hands
 * the body to physics, a goal trigger sets it, and ShootEnd takes the body back. The spin comes
 * from the distance moved since the last frame, so it works whether the lobby or physics moves the
 * ball.
 */
#include "screens/lobby/lobby_ball.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "foundation/sound/sound_manager.h"

namespace brimbo {
namespace {

constexpr float AUDIBLE_SPEED = 5;
constexpr float AIRBORNE_HEIGHT = 0.31f;
// Degrees of spin to a unit of travel.
constexpr float ROLLING_SPIN = 180;
constexpr float FLYING_SPIN = 20;

std::string_view SoundOfHitting(std::string_view tag) {
    if (tag == "goal_post") return "Sound/hit_crossbar";
    if (tag == "goal_keeper") return "Sound/hit_weapon";
    if (tag == "fence") return "Sound/hit_steelfence";
    return "Sound/ball_bound1";
}

}  // namespace

void LobbyBall::Describe(Schema& schema) {
    schema.Field("body", &LobbyBall::_body).Field("trail", &LobbyBall::_trail);
}

void LobbyBall::OnCreate() {
    _rigidBody = Object().Get<RigidBody>();
}

void LobbyBall::Shoot(Vec3 dir) {
    _isGoal = false;
    // A kinematic body does not respond to impulses, so this has to come first.
    _rigidBody->Kinematic(false);
    _rigidBody->AddImpulse(dir);
}

void LobbyBall::ShootEnd() {
    _rigidBody->Kinematic(true);
    // Its sphere sits above its origin, and would wander round it with the slight turn that each bounce leaves.
    Object().Rotation({});
}

void LobbyBall::Trail(bool on) {
    _trail->SetActive(on);
}

void LobbyBall::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() == "goal") _isGoal = true;
}

void LobbyBall::OnContact(const Contact& contact) {
    if (Length(_rigidBody->Velocity()) < AUDIBLE_SPEED) return;
    SoundManager::PlayEffect(SoundOfHitting(contact.other.Object().Tag()));
}

void LobbyBall::OnUpdate() {
    const Vec3 position = Object().Position();
    // Level travel turned a quarter about the vertical is the axis to roll around, with its length
    // kept: 0.01 units on the turf give 0.01 * 180 = 1.8 degrees.
    const Vec3 axis = AngleAxis(90, Axis::UP) * (position - std::exchange(_lastPos, position));
    const float spin = position.y >= AIRBORNE_HEIGHT ? FLYING_SPIN : ROLLING_SPIN;
    // A ball at rest has no axis to normalise.
    if (Length(axis) < POSITION_EPSILON) return;
    _body->Rotation(glm::normalize(AngleAxis(Length(axis) * spin, Normalized(axis)) * _body->Rotation()));
}

}  // namespace brimbo
