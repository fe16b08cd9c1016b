/*
 * Solves a two-bone chain directly, without iteration, in the space of the upper bone's parent,
 * which the lower bone shares.
 */
#include "engine/animation/limb.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"

namespace brimbo {

void Limb::Describe(Schema& schema) {
    schema.Field("lower", &Limb::_lower).Field("end", &Limb::_end).Field("length", &Limb::_length);
    schema.Field("joint", &Limb::_joint).Field("turnsEnd", &Limb::_turnsEnd);
}

void Limb::FinishPose(float) {
    SceneObject& upper = Object();
    if (!_lower || !_end || !upper.Parent()) return;
    const Vec3 reach = upper.Parent()->ToLocal(_end->Position()) - upper.LocalPosition();
    const float extension = Length(reach) / (2 * _length);
    // Two equal bones and the reach form an isosceles triangle, so both lean by the same angle: at
    // half of the full reach, acos(0.5) gives 60 degrees.
    const float bend = std::acos(Clamp01(extension)) * RAD_TO_DEG;
    const Vec3 stretch{1, std::max(extension, 1.0f), 1};
    const Quat swing = SquaredLength(reach) > 0 ? Quat(-Axis::UP, Normalized(reach)) : Euler(0, 0, 0);
    const Vec3 hinge = Euler(0, _joint, 0) * Axis::RIGHT;

    upper.LocalRotation(swing * AngleAxis(-bend, hinge));
    upper.LocalScale(stretch);
    // Reads back the rotation set just above, so it must come after it.
    _lower->LocalPosition(upper.LocalPosition() + upper.LocalRotation() * (-Axis::UP * _length * stretch.y));
    _lower->LocalRotation(swing * AngleAxis(bend, hinge));
    _lower->LocalScale(stretch);
    if (_turnsEnd) _end->Rotation(_lower->Rotation());
}

}  // namespace brimbo
