/*
 * Runs the ball frame by frame and routes its contacts. Each update settles trail and physics from
 * the holder, the pending goal and the state of play, then advances the timers; after that the
 * owner, or a client without a connection, simulates, while another client whose character holds
 * the ball asks for ownership. The late update carries a held ball and moves the visible model
 * separately. Holder and last kicker travel in the network state, while events go through the
 * calls registered at creation.
 */
#include "match/ball/ball.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "foundation/sound/sound_manager.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/layers.h"
#include "match/pitch/markers.h"
#include "match/player/player.h"
#include "match/tuning.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_client.h"

namespace brimbo {
namespace {

constexpr float MAX_SPIN = 20;
// RunTimers applies this cap: a timer set to 0.8 becomes 0.5 before the frame's time comes off.
constexpr float MAX_IMPACT_SECONDS = 0.5f;
/// A ball above this has left through the roof.
constexpr float ROOF = 20;
/// The owner calls the kick-off itself when no celebration has ended by then.
constexpr float GOAL_PATIENCE = 10;
constexpr float HOLDER_REQUEST_SECONDS = 0.25f;

Collider* FindSphere(const SceneObject& ball, bool trigger) {
    for (Collider* sphere : ball.GetAllInChildren<Collider>()) {
        if (sphere->IsTrigger() == trigger) return sphere;
    }
    return nullptr;
}

}  // namespace

void Ball::Describe(Schema& schema) {
    schema.Field("model", &Ball::_model).Field("trail", &Ball::_trail).Field("particle", &Ball::_particle);
}

void Ball::OnCreate() {
    _view = Object().Get<NetworkObject>();
    _rigidbody = Object().Get<RigidBody>();
    _collider = FindSphere(Object(), false);
    _trigger = FindSphere(Object(), true);
    _rigidbody->MaxAngularVelocity(MAX_SPIN);
    // The upper end of the swing in DribbleAhead, which turns back once the lead passes it.
    _dribble._dribbleDistance = Tuning("Dribble")._speed;
    _region.Locate(Position());
    _particle->Stop();
    _model->SetActive(false);
    RegisterCalls();
}

// RPCShooting and RPCGameOver name no sender here and check it themselves: a holder may kick
// without owning the ball, and a guest may report the end.
void Ball::RegisterCalls() {
    _view->Register("RPCShooting", this, &Ball::RPCShooting);
    _view->Register("RPCBallTackle", this, &Ball::RPCBallTackle, Sender::OWNER);
    _view->Register("GoalIn", this, &Ball::GoalIn, Sender::OWNER);
    _view->Register("ResetBall", this, &Ball::ResetBall);
    _view->Register("RPCGameOver", this, &Ball::RPCGameOver);
    _view->Register("RPCGameStart", this, &Ball::RPCGameStart, Sender::MASTER);
    _view->Register("RPCWhistle", this, &Ball::RPCWhistle, Sender::MASTER);
    _view->Register("RPCInjuryTime", this, &Ball::RPCInjuryTime, Sender::MASTER);
    _view->Register("RPCBurningTime", this, &Ball::RPCBurningTime, Sender::MASTER);
    _view->Register("RPCBurningEnd", this, &Ball::RPCBurningEnd, Sender::MASTER);
}

void Ball::PlayRegion(MoveRegion* region) {
    _region._playRegion = region;
}

void Ball::View(NetworkObject* view) {
    _view = view;
}

// Reads must keep the order of the writes. Both ids are checked before either is applied, so a bad
// message changes nothing; 0 passes as "nobody".
void Ball::OnSerializeNetworkView(NetworkStream& stream) {
    if (stream.IsWriting()) return stream.Write(_playerID, _shootID);

    const int holder = stream.Read<int>();
    const int kicker = stream.Read<int>();
    for (const int id : {holder, kicker}) {
        if (id != 0 && !ObjectManager::GetPlayerByID(id)) throw BadMessage("the ball names an unknown character");
    }
    // An unchanged holder makes this a no-op, which keeps a kick still owed; a new holder drops
    // it.
    PlayerID(holder);
    _shootID = kicker;
    _contest._awaitingWord = false;
}

/// Whether a free ball rolls. Between a goal and the next whistle it stays where it is put.
bool Ball::IsLive() const {
    return !_goal && PlayManager::GameStart() && PlayManager::MoveAvailable();
}

void Ball::OnUpdate() {
    _region.Follow(Position());
    if (!IsFree()) _reset = false;
    _trail->Enabled(IsFree() && !_goal && !_reset);
    _rigidbody->Kinematic(!IsFree() || !IsLive());
    RunTimers();

    if (_view->IsMine() || !RoomClient::IsConnected()) {
        Simulate();
    } else if (const Player* holder = Holder(); holder && holder->IsMine() && !_contest._awaitingWord) {
        AskForOwnership(HOLDER_REQUEST_SECONDS);
    }
}

void Ball::RunTimers() {
    if (_impactTimer > 0) _impactTimer = std::min(_impactTimer, MAX_IMPACT_SECONDS) - Time::Delta();
    // Has to fall below zero, since AskForOwnership still refuses at exactly 0.
    if (_requestTimer >= 0) _requestTimer -= Time::Delta();

    _scoring._regenTimer = _goal ? _scoring._regenTimer + Time::Delta() : 0;
    if (_scoring._regenTimer > GOAL_PATIENCE) {
        // The goal stays pending until the line-up ends, so restarting the count spaces out
        // repeated calls. On clients that don't own the ball, ResetPosition does nothing.
        _scoring._regenTimer = 0;
        ResetPosition();
    }
}

void Ball::Simulate() {
    if (_goal) PlayerID(0);
    if (const float height = Position().y; height < 0 || height > ROOF) {
        // Survives the following updates because the ball is free, and so keeps the trail off
        // until somebody holds it.
        _reset = true;
        _trail->Enabled(false);
        FindResetPosition();
    }
    if (IsFree()) return;

    const Player* holder = Holder();
    if (!holder) {
        // The id no longer matches a character, so the ball is freed.
        PlayerID(0);
    } else if (holder->Status() == PLAYER_STATUS::SLIDING || holder->Status() == PLAYER_STATUS::HIT_ATTACK) {
        // AddForce also frees the ball, so a sliding or struck holder loses it with a single push.
        AddForce(holder->Object().Forward());
    }
}

/// The holder has moved by now. One of ours keeps the ball at its feet even while another client has the ownership.
void Ball::OnLateUpdate() {
    const Player* holder = Holder();
    const bool ours = holder && holder->IsMine();
    if (ours || (holder && _view->IsMine())) Carry(*holder);
    // Only our own holder's direction is passed on; for a free ball or another client's holder
    // Glide gets none.
    _model->Position(_glide.Follow(Position(), ours ? std::optional(holder->MoveDir()) : std::nullopt, Time::Delta()));
}

void Ball::StopVelocity() {
    _rigidbody->Velocity({});
    _rigidbody->AngularVelocity({});
}

// Move the ball first: clearing the trail afterwards keeps the jump from being drawn.
void Ball::Appear() {
    _model->SetActive(true);
    _particle->Play();
    _trail->Clear();
}

// Also drops a pending goal. The holder must go, or the next late update would carry the ball back
// to its feet.
void Ball::FindResetPosition() {
    StopVelocity();
    PlayerID(0);
    Object().Position(RESET_POSITION);
    Goal(false);
    Appear();
}

void Ball::OnTriggerEnter(Collider& other) {
    const MatchLayers& layers = MatchLayers::Get();
    const Layer layer = other.Object().GetLayer();
    if (layer == layers.goalPost) {
        SoundManager::PlayEffect("Sound/hit_crossbar");
    } else if (layer == layers.fence) {
        SoundManager::PlayEffect("Sound/hit_steelfence");
    } else if (layer == layers.ground) {
        PlayEitherTake("Sound/ball_bound");
    } else if (other.Object().Name() == Player::PELVIS) {
        NoticeTackle(other);
    }
}

void Ball::TouchObstacle(const Collider& other) {
    if (!IsFree() && MatchLayers::Get().barriers.Has(other.Object().GetLayer())) _obstacleStop = true;
}

// Clears even when the ball is free, so a kick away from a wall doesn't leave the flag set. If a
// held ball still touches another barrier, the next stay sets it again.
void Ball::LeaveObstacle(const Collider& other) {
    if (MatchLayers::Get().barriers.Has(other.Object().GetLayer())) _obstacleStop = false;
}

}  // namespace brimbo
