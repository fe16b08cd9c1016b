/*
 * Ties scene components to the physics space: showing a collider creates its Proxy and hiding it
 * destroys that, so the proxy doubles as the mark of being in the space. The concrete colliders
 * add their own fields to the shared ones and turn them into a ColliderShape.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/proxy.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"

namespace brimbo {

// Defined here because deleting the unique_ptr's Proxy needs the complete type, which the header
// only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Schema& schema) {
    schema.Field("trigger", &Collider::_trigger).Field("meets", &Collider::_meets);
    schema.Field("bounce", &Collider::_bounce).Field("friction", &Collider::_friction);
}

void Collider::OnCreate() {
    _body = Object().Get<RigidBody>();
}

void Collider::OnShow() {
    _proxy = std::make_unique<Proxy>(*this);
}

void Collider::OnHide() {
    _proxy.reset();
}

void BoxCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("size", &BoxCollider::_size).Field("center", &BoxCollider::_center);
}

ColliderShape BoxCollider::Shape() const {
    return {ColliderShape::Kind::BOX, _size, _center};
}

void SphereCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("radius", &SphereCollider::_radius).Field("center", &SphereCollider::_center);
}

ColliderShape SphereCollider::Shape() const {
    return {ColliderShape::Kind::SPHERE, Vec3(2 * _radius), _center};
}

void CapsuleCollider::Describe(Schema& schema) {
    Collider::Describe(schema);
    schema.Field("radius", &CapsuleCollider::_radius).Field("height", &CapsuleCollider::_height);
    schema.Field("center", &CapsuleCollider::_center);
}

ColliderShape CapsuleCollider::Shape() const {
    // The height already includes the caps, so the radius only sets the width: radius 0.5 and
    // height 2 give 1 by 2 by 1.
    return {ColliderShape::Kind::CAPSULE, {2 * _radius, _height, 2 * _radius}, _center};
}

}  // namespace brimbo
