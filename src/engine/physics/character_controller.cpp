/*
 * Moves a capsule by handing each displacement to a Stride, then writes the resulting offset to
 * the object's position, notes the ground height and tells the listeners what was bumped.
 * IsGrounded only compares the position with that noted height and searches for no ground itself.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/detail/stride.h"
#include "engine/scene/schema.h"

namespace brimbo {
namespace {

/// A character that was put higher than this above its ground is in the air.
constexpr float GROUND_REACH = 0.1f;

}  // namespace

void CharacterController::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("radius", &CharacterController::_radius).Field("height", &CharacterController::_height);
}

ColliderShape CharacterController::Shape() const {
    // The centre lies half the height up, so that the lower end is at the object's origin: height
    // 3.2 puts it at 1.6.
    return {ColliderShape::Kind::CAPSULE, {2 * _radius, _height, 2 * _radius}, {0, _height / 2, 0}, true};
}

void CharacterController::Move(Vec3 displacement) {
    if (!InSpace() || displacement == Vec3() || !IsFinite(displacement)) return;

    const Stride stride(*InSpace(), displacement);
    if (stride.Offset() != Vec3()) Object().Position(Object().Position() + stride.Offset());
    // Taken after the position is written, since the height is that of the object where it landed.
    if (displacement.y != 0) _groundHeight = stride.Landed() ? std::optional(Object().Position().y) : std::nullopt;

    for (const Stride::Bump& bump : stride.Bumps()) {
        const ControllerHit hit{*bump.collider, bump.normal, Normalized(displacement)};
        _listeners.Address(Object(), [&](ControllerListener& listener) { listener.OnControllerHit(hit); });
    }
}

bool CharacterController::IsGrounded() const {
    return _groundHeight && Object().Position().y <= *_groundHeight + GROUND_REACH;
}

}  // namespace brimbo
