// Aiming a weapon and throwing it. It flies level, from the height of the hand.
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/time.h"
#include "foundation/resources/resource_manager.h"
#include "match/items/weapon.h"
#include "match/pitch/pitch.h"
#include "match/player/player.h"
#include "match/tuning.h"

namespace brimbo {
namespace {

/// The aim is taken down this long after it was last drawn.
constexpr float AIM_LINGER_SECONDS = 0.1f;
constexpr float MAX_AIM_POINTS = 256;

std::optional<RayHit> FindVictim(const Player& thrower, Vec3 origin, Vec3 way) {
    static const LayerMask CHARACTERS = LayerMask::Of({"Player"});
    return Physics::Raycast(origin, way, Length(way), CHARACTERS, &thrower.Object());
}

/// One point for each place where the weapon would be at the end of a frame.
void LayOutLine(LineRenderer& line, Vec3 origin, Vec3 way, float step) {
    const int steps = step > 0 ? static_cast<int>(std::min(Length(way) / step, MAX_AIM_POINTS)) : 0;
    line.PointCount(steps + 1);
    for (int i = 0; i <= steps; ++i) line.Point(i, origin + Normalized(way) * (step * static_cast<float>(i)));
    line.Enabled(true);
}

}  // namespace

void Weapon::TargetPlayer(Player* player) {
    _targetPlayer = player;
}

void Weapon::SetLineRender(Vec3 targetPos) {
    const Player* carrier = Carrier();
    if (_stage != STAGE::CARRIED || !carrier) return;
    _aim = true;
    _aimTimer = 0;

    const Vec3 origin = carrier->HandPosition();
    const Vec3 way = Flat(targetPos - origin);
    const std::optional<RayHit> hit = FindVictim(*carrier, origin, way);
    LayOutLine(*_lineRenderer, origin, hit ? Flat(hit->point - origin) : way, _throwTuning->_speed * Time::Delta());
    if (hit) {
        ShowMarker(hit->point, carrier->Object().Rotation());
    } else {
        ResourceManager::Release(std::exchange(_target, nullptr));
    }
}

void Weapon::ShowMarker(Vec3 position, Quat rotation) {
    if (!_target) _target = ResourceManager::Load("Prefab/UI/Target");
    _target->Position(position);
    _target->Rotation(rotation);
}

void Weapon::OnUpdate() {
    _aimTimer += Time::Delta();
    if (_aim && _aimTimer > AIM_LINGER_SECONDS) LineRelease();
}

void Weapon::LineRelease() {
    _aim = false;
    _lineRenderer->Enabled(false);
    ResourceManager::Release(std::exchange(_target, nullptr));
}

void Weapon::ThrowWeapon(Vec3 targetPos, bool guid) {
    if (_stage != STAGE::CARRIED) return;
    LeaveHand();
    _stage = STAGE::THROWN;
    _finish = false;
    _model->LocalRotation(Euler(90, 0, 0));
    _edge->SetActive(true);
    _trail->SetActive(guid);
    StartTask(Fly(targetPos, guid));
}

Task Weapon::Fly(Vec3 targetPos, bool guid) {
    // The thrower's client waits here if its claim is still under way. The other one waits until the weapon is
    // dropped, or inherits it from a thrower who left and drops it itself.
    while (!_view->IsMine() && Throwing()) co_await Wait::NextFrame();

    const bool homing = guid && _targetPlayer;
    const float speedFactor = guid ? Tuning("ThrowSkill")._speed : 1;
    while (!_finish && Carrier() && (!homing || _targetPlayer)) {
        if (!FlyTowards(homing ? _targetPlayer->Object().Position() : targetPos, speedFactor)) break;
        co_await Wait::NextFrame();
    }
    if (Throwing()) Discard();
}

// One frame of the flight. False when it was the last.
bool Weapon::FlyTowards(Vec3 goal, float speedFactor) {
    const Vec3 way = Flat(goal - Object().Position());
    const float step = _throwTuning->_speed * speedFactor * Time::Delta();
    const Vec3 move = ClampLength(way, step);
    if (step <= 0 || Strikes(move)) return false;

    Object().Position(Object().Position() + move);
    Object().LookAlong(move);
    _model->LocalRotation(AngleAxis(_throwTuning->_coolTime * speedFactor, Axis::UP) * _model->LocalRotation());
    return Length(way) > step;
}

bool Weapon::Strikes(Vec3 move) {
    const Vec3 origin = Object().Position();
    if (Pitch::FindBarrier(origin, move)) return true;
    const std::optional<RayHit> hit = FindVictim(*Carrier(), origin, move);
    if (!hit) return false;

    if (const Player* victim = hit->collider->Object().GetInParent<Player>()) {
        const Vec3 side = Normalized(origin - victim->Object().Position());
        victim->View()->Call("RPCHit", Target::OWNER, HitType(), side.x, side.z, true, false);
    }
    return true;
}

}  // namespace brimbo
