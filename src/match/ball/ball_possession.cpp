#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_timer.h"
#include "engine/scene/time.h"
#include "foundation/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_scene.h"
#include "match/hud/pad_ui.h"
#include "match/items/weapon.h"
#include "match/pitch/pitch.h"
#include "match/player/player.h"
#include "match/tuning.h"
#include "online/rooms/network_object.h"

namespace brimbo {
namespace {

constexpr float PICK_UP_REQUEST_SECONDS = 0.1f;
constexpr float RESTING_GAP = 0.1f;
constexpr float RESTING_SPEED = 0.5f;
constexpr float TEE_DISTANCE = 0.5f;
constexpr float TACKLE_PUSH = 5;
constexpr float BACKSPIN = 2;
constexpr float CLEARANCE_SECONDS = 0.2f;
/// Degrees that the dribbled ball turns in a frame, for each unit of its holder's speed.
constexpr float DRIBBLE_SPIN = 3;
/// An overhit shot breaks the glass when it gets this high, or after this long.
constexpr float GLASS_HEIGHT = 19;
constexpr float GLASS_SECONDS = 1;
/// Twice the hardest kick that stats and buffs allow.
constexpr float MAX_IMPULSE = 200;

Vec3 CheckedImpulse(float x, float y, float z) {
    const Vec3 impulse{x, y, z};
    if (!(Length(impulse) <= MAX_IMPULSE)) throw BadMessage("no kick is that hard");
    return impulse;
}

}  // namespace

Player* Ball::Holder() const {
    return IsFree() ? nullptr : ObjectManager::GetPlayerByID(_playerID);
}

void Ball::PlayerID(int id) {
    Player* human = ObjectManager::GetPlayer();
    if (id == _playerID || !human) return;
    _playerID = id;
    _contest._owedKick.reset();
    _collider->Enabled(IsFree());
    _rigidbody->Kinematic(!IsFree() || !IsLive());

    human->PassRequest(false);
    for (Player* player : ObjectManager::GetPlayerList()) player->SetFloorColor();
    if (PadUI* pad = PlayScene::GetPadUI()) pad->SetImage();
    // Nobody carries a weapon and the ball at once.
    if (Player* holder = Holder(); holder && holder->Weapon()) holder->Weapon()->Discard();
}

bool Ball::RestsOn(const Player& player) const {
    const Vec3 head = player.Position() + Axis::UP * (Player::HEIGHT - Player::RADIUS);
    const bool touching = Distance(Position(), head) < Player::RADIUS + RADIUS + RESTING_GAP;
    return touching && Length(_rigidbody->Velocity()) < RESTING_SPEED;
}

void Ball::Keeping(int id) {
    Player* player = ObjectManager::GetPlayerByID(id);
    if (!player || !player->IsMine()) return;
    if (!_view->IsMine()) return AskForOwnership(PICK_UP_REQUEST_SECONDS);

    PlayerID(id);
    _shootID = id;
    TakeToFeet(*player);
    if (!player->IsHuman()) player->BallKeepTimer(0);
}

void Ball::AskForOwnership(float retrySeconds) {
    if (_requestTimer >= 0) return;
    _requestTimer = retrySeconds;
    _view->RequestOwnership();
}

void Ball::OnOwnerChanged(NetworkObject& view) {
    if (&view != _view) return;
    // Asking for it back at once would void the new owner's states. If both had picked the ball up, both would keep
    // asking, and each would run off with a ball of their own.
    _contest._awaitingWord = !view.IsMine();
    if (!IsLive()) {
        PlayerID(0);
        StopVelocity();
        return;
    }
    _rigidbody->Kinematic(true);
    const Player* holder = Holder();
    if (!holder || !view.IsMine()) return;
    const Vec3 shown = Position();
    TakeToFeet(*holder);
    _glide.Hide(Position() - shown);
    if (const auto kick = std::exchange(_contest._owedKick, std::nullopt); kick && IsShot()) Shooting(*kick);
}

/// A holder can stand closer to a wall than the ball would like.
void Ball::PlaceAt(Vec3 position) {
    Object().Position(Pitch::Confine(position, RADIUS, RADIUS));
}

void Ball::TakeToFeet(const Player& holder) {
    Object().Rotation(holder.BallPos()->Rotation());
    if (!_obstacleStop) PlaceAt(holder.BallPos()->Position());
}

void Ball::TeeUp(const Player& shooter) {
    if (!shooter.HoldsBall()) return;
    PlaceAt(shooter.BallPos()->Position() + shooter.Object().Forward() * TEE_DISTANCE);
}

void Ball::Carry(const Player& holder) {
    Object().Rotation(holder.BallPos()->Rotation());
    if (!_obstacleStop && !SamePosition(holder.MoveDir(), {})) return DribbleAhead(holder);

    _dribble._dribbleMove = 0;
    _dribble._direction = 1;
    // A shooter has teed the ball up and is running on to it.
    if (holder.Status() == PLAYER_STATUS::SHOOT) return;
    const bool overhead = holder.Ani()->GetBool("BackFlip") && !holder.Ani()->GetBool("JumpShoot");
    PlaceAt((overhead ? holder.JumpShootPos() : holder.BallPos())->Position());
}

void Ball::DribbleAhead(const Player& holder) {
    const float speed = Length(holder.MoveDir());
    float& lead = _dribble._dribbleMove;
    lead += Time::Delta() * _dribble._direction * speed;
    if (lead > _dribble._dribbleDistance) _dribble._direction = -1;
    if (lead < 0) _dribble._direction = 1;

    _model->Rotation(glm::normalize(AngleAxis(speed * DRIBBLE_SPIN, Object().Right()) * _model->Rotation()));
    PlaceAt(holder.BallPos()->Position() + holder.Object().Forward() * lead);
}

void Ball::AddForce(Vec3 dir) {
    PlayerID(0);
    PlaceAt(Position());
    _rigidbody->Kinematic(false);
    _rigidbody->AddImpulse(dir);
    _rigidbody->AddAngularImpulse(Object().Right() * -BACKSPIN);
    if (Player* human = ObjectManager::GetPlayer()) human->SetShootUI(false, 0);
}

void Ball::ClearPast(const Player& holder, Vec3 dir) {
    PlaceAt(WithY(holder.Position() + Normalized(dir) * (Player::RADIUS + 2 * RADIUS), Position().y));
    _power = BALL_POWER::SLOW;
    _impactTimer = CLEARANCE_SECONDS;
    AddForce(dir);
}

void Ball::RPCShooting(float x, float y, float z, BALL_POWER power, const CallInfo& info) {
    const Vec3 kick = CheckedImpulse(x, y, z);
    // The kicker may have lost the ball while this was on its way. On a copy the ball may simply have left already.
    const Player* kicker = Holder();
    if (kicker ? kicker->View()->OwnerId() != info.sender : _view->IsMine()) return;

    _impactTimer = Tuning("BallPower")._time;
    _power = power;
    if (power == BALL_POWER::OVERFLOW) StartTask(BreakGlass(kicker ? kicker->Object().Rotation() : Quat()));
    SoundManager::PlayEffect(power >= BALL_POWER::FAST ? "Sound/shoot_strong" : "Sound/shoot_normal");
    if (power >= BALL_POWER::FAST) ShowEffect("Prefab/Effect/FX_hard_shot", 0.7f, Object());

    // Hits fire on entry only, and a defender at point-blank range is already touching the ball.
    _trigger->Enabled(false);
    _trigger->Enabled(true);
    if (kicker && kicker->IsMine()) _contest._owedKick = kick;
    Shooting(kick);
}

void Ball::Shooting(Vec3 dir) {
    if (!_view->IsMine()) return;
    _shootID = _playerID;
    AddForce(dir);
}

Task Ball::BreakGlass(Quat kickerRotation) {
    for (const GameTimer timer; timer.Seconds() <= GLASS_SECONDS && Position().y < GLASS_HEIGHT;)
        co_await Wait::NextFrame();
    ShowEffect("Prefab/Effect/FX_Glass", 5, Position(), glm::inverse(kickerRotation));
    SoundManager::PlayEffect("Sound/break_glass");
}

void Ball::NoticeTackle(const Collider& pelvis) {
    const Player* tackler = pelvis.Object().GetInParent<Player>();
    const Player* holder = Holder();
    if (!_view->IsMine() || !tackler || tackler == holder || tackler->Status() != PLAYER_STATUS::TACKLE) return;

    const Vec3 push = tackler->Object().Forward() * TACKLE_PUSH;
    if (holder) {
        _view->CallPlayer("RPCBallTackle", holder->View()->OwnerId(), tackler->PlayerID(), push.x, push.y, push.z);
    } else {
        _view->Call("RPCBallTackle", Target::ALL, tackler->PlayerID(), push.x, push.y, push.z);
    }
}

void Ball::RPCBallTackle(int id, float x, float y, float z) {
    if (!ObjectManager::GetPlayerByID(id)) throw BadMessage("the tackler is unknown");
    Tackle(id, CheckedImpulse(x, y, z));
}

void Ball::Tackle(int id, Vec3 dir) {
    if (!_view->IsMine()) return;
    _shootID = id;
    AddForce(dir);
}

}  // namespace brimbo
