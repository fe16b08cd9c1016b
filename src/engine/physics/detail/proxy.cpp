/*
 * Turns a collider into a convex Bullet shape with a world pose and keeps both in line with the
 * scene object. The constructor places the shape and then enters it in the shared Space; the
 * destructor takes it out. In between, Follow calls Place whenever the object's pose stamp has
 * changed, and CarryObjectTo goes the other way, from shape to object.
 */
#include "engine/physics/detail/proxy.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/detail/space.h"
#include "engine/physics/rigid_body.h"

namespace brimbo {
namespace {

uint64_t lastSerial = 0;

// Climbs towards the root and stops at the first object with either component; on one object a
// RigidBody wins. Null means that nothing owns the collider.
const Component* NearestOwner(const SceneObject* object) {
    if (!object) return nullptr;
    if (const auto* body = object->Get<RigidBody>()) return body;
    if (const auto* character = object->Get<CharacterController>()) return character;
    return NearestOwner(object->Parent());
}

bool HasTrigger(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        return collider && collider->IsTrigger();
    });
}

// Takes absolute sizes, so a mirroring scale cannot give negative extents. Bullet's capsule height
// leaves out the caps: a size of (1, 2, 1) gives radius 0.5 and height 2 * (1 - 0.5) = 1, which is
// 2 overall. A capsule wider than it is tall gets height 0.
std::shared_ptr<btConvexShape> MakeShape(const ColliderShape& shape, Vec3 scale) {
    const Vec3 half = glm::abs(shape.size * scale) / 2.0f;
    const float radius = std::max(half.x, half.z);
    switch (shape.kind) {
        case ColliderShape::Kind::SPHERE: return std::make_shared<btSphereShape>(std::max(radius, half.y));
        case ColliderShape::Kind::CAPSULE:
            return std::make_shared<btCapsuleShape>(radius, 2 * std::max(half.y - radius, 0.0f));
        case ColliderShape::Kind::BOX: break;
    }
    return std::make_shared<btBoxShape>(ToBullet(half));
}

}  // namespace

Proxy::Proxy(Collider& collider)
    : _collider(collider),
      _object(collider.Object()),
      _owner(NearestOwner(&_object)),
      _sensed(collider.IsTrigger() || !HasTrigger(_object)),
      _serial(++lastSerial),
      _shape(collider.Shape()),
      _space(Space::Acquire()) {
    // Must come before Add, which hands the proxy on while its shape would still be null.
    Place();
    _space->Add(*this);
}

Proxy::~Proxy() {
    _space->Remove(*this);
}

bool Proxy::Meets(const Proxy& other) const {
    // Without the null test, any two ownerless colliders would count as parts of one body.
    const bool related = this == &other || (_owner && _owner == other._owner);
    return !related && _collider.Meets().Has(other._object.GetLayer()) &&
           other._collider.Meets().Has(_object.GetLayer());
}

RigidBody* Proxy::FreeBody() const {
    RigidBody* body = _collider.Body();
    return body && body->IsFree() ? body : nullptr;
}

void Proxy::Place() {
    _poseStamp = _object.PoseStamp();
    if (!_bulletShape || _object.Scale() != _scale) {
        _scale = _object.Scale();
        _bulletShape = MakeShape(_shape, _scale);
    }
    // An upright shape ignores the object's rotation, for its centre offset as well.
    const Quat rotation = _shape.upright ? Quat() : _object.Rotation();
    const btVector3 center = ToBullet(_object.Position()) + ToBullet(rotation * (_shape.center * _scale));
    _volume = {_bulletShape.get(), btTransform(ToBullet(rotation), center)};
    _bounds = _volume.Bounds();
}

// Takes the scaled centre back out: with centre (0, 1, 0), scale 2 and no rotation, a shape at
// height 5 puts the object at 3.
void Proxy::CarryObjectTo(const btTransform& pose) {
    _object.Rotation(FromBullet(pose.getRotation()));
    _object.Position(FromBullet(pose * ToBullet(-_shape.center * _scale)));
}

}  // namespace brimbo
