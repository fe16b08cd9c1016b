/*
 * Takes, drops and shoots the ball for a character, and shows a shot's charge and the state of
 * possession. The ball itself records its holder's id, so possession is asked of it and not stored
 * here. Shoot first works out the shot and leaves the results in the character's own shot values,
 * then sets the SHOOT status last.
 */
#include "base/random.h"
#include "engine/animation/animator.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/hud/nickname_ui.h"
#include "match/player/player.h"
#include "match/player/player_floor_ui.h"
#include "match/player/player_rules.h"

namespace brimbo {
namespace {

constexpr float LOSS_BALL_POWER = 5;

}  // namespace

bool Player::HoldsBall() const {
    return ObjectManager::GetBall()->PlayerID() == PlayerID();
}

void Player::PickUpBall() {
    Ball& ball = *ObjectManager::GetBall();
    if (!ball.IsFree() || ball.Goal() || ball.IsShot() || !PlayManager::GameStart()) return;
    // Apart from a tackling character, only an idle or moving one takes the ball. A tackle doubles
    // the squared reach from 4 to 8, so it gets a ball about 2.8 units away instead of 2.
    const bool tackling = Status() == PLAYER_STATUS::TACKLE;
    if (!tackling && !IsFree(Status())) return;
    if (ReachesBall(Position(), ball.Position(), tackling) || ball.RestsOn(*this)) ball.Keeping(PlayerID());
}

/// The ball rolls on the way its holder was facing.
void Player::DropBall() {
    if (HoldsBall()) ObjectManager::GetBall()->AddForce(Object().Forward() * LOSS_BALL_POWER);
}

void Player::Shoot(float power) {
    const Shot shot = _stats._shots.ShotOf(power);
    const float error = Random::Range(-shot.spread, shot.spread) * _buffs.Factor(BUFF_TYPE::PRECISION_SHOOT);
    ObjectManager::GetBall()->Power(shot.power);
    ShootPower(shot.speed);
    ShootDir(Object().Rotation() * ShotVelocity(shot, error) * _buffs.Factor(BUFF_TYPE::POWER_SHOOT));
    // Needs ShootDir to be set already, since the arrow points at the spot one ShootDir from the
    // character.
    ArrowDircetion(Position() + ShootDir());
    Status(PLAYER_STATUS::SHOOT);
}

void Player::AcrobaticShoot(float power) {
    ShootDir(Object().Forward() * power * _stats._acrobaticSpeed);
    Ani()->SetBool("JumpShoot", true);
}

void Player::SetShootUI(bool set, float power) {
    Ani()->SetBool("Charge", set);
    _widgets._playerFloorUI->SetArrow(set, power);
}

void Player::ArrowDircetion(Vec3 target) {
    _widgets._playerFloorUI->LookAtArrow(target);
}

void Player::SetFloorColor() {
    Ani()->SetBool("Dribble", HoldsBall());
    _widgets._nicknameUI->SetColor();
    _widgets._playerFloorUI->SetFloor();
}

}  // namespace brimbo
