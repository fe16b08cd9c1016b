#include "engine/animation/dangle.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

/// About two and a half swings a second.
constexpr float STIFFNESS = 240;
/// Against the air, which is what makes a runner's scarf stream behind.
constexpr float DRAG = 9;
/// After a longer gap between pictures there is no motion to follow.
constexpr float MAX_GAP = 2 * Time::MAX_DELTA;
/// A tip further behind than this was left there by a teleport.
constexpr float MAX_LAG = 4;

}  // namespace

void Dangle::Describe(Schema& schema) {
    schema.Field("tip", &Dangle::_tip).Field("limit", &Dangle::_limit);
}

void Dangle::OnCreate() {
    _rest = Object().LocalRotation();
}

void Dangle::FinishPose(float seconds) {
    SceneObject& bone = Object();
    bone.LocalRotation(_rest);
    const Vec3 anchor = bone.ToWorld(_tip);
    if (seconds > MAX_GAP || Distance(anchor, _position) > MAX_LAG) {
        _position = anchor;
        _velocity = Vec3(0);
        return;
    }
    Swing(anchor, seconds);
    const Vec3 towardsTip = bone.ToLocal(_position);
    const float angle = _limit * std::tanh(Angle(_tip, towardsTip) / _limit);
    const Vec3 axis = Normalized(Cross(_tip, towardsTip));
    if (axis != Vec3(0)) bone.LocalRotation(_rest * AngleAxis(angle, axis));
}

void Dangle::Swing(Vec3 anchor, float seconds) {
    const int steps = static_cast<int>(std::ceil(seconds / Time::STEP));
    for (int i = 0; i < steps; ++i) {
        const float step = seconds / static_cast<float>(steps);
        _velocity += ((anchor - _position) * STIFFNESS - _velocity * DRAG) * step;
        _position += _velocity * step;
    }
}

}  // namespace brimbo
