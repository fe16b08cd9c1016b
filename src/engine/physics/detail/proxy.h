#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/detail/geometry.h"

namespace brimbo {

class Space;

/// A shown collider's presence in the Space: its shape and where that is. Enabling a collider makes a new one.
class Proxy {
public:
    explicit Proxy(Collider& collider);
    ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    Collider& Source() const { return _collider; }
    SceneObject& Object() const { return _object; }
    Space& Home() const { return *_space; }
    /// Grows with each new proxy, and so gives events an order that does not depend on addresses.
    uint64_t Serial() const { return _serial; }

    bool Meets(const Proxy& other) const;
    bool IsCharacter() const { return _shape.upright; }
    /// The body that physics is moving with this solid as its shape, if any.
    RigidBody* FreeBody() const;
    /// Whether triggers notice it: they overlook the solids of an object that has a trigger of its own.
    bool IsSensed() const { return _sensed; }

    /// Catches up with the object. The accessors below are as of the last call.
    void Follow() {
        if (_object.PoseStamp() != _poseStamp) Place();
    }
    const Volume& Placed() const { return _volume; }
    const Aabb& Bounds() const { return _bounds; }
    /// Shared, because a change of scale replaces it while the simulation may still hold the old one.
    const std::shared_ptr<btConvexShape>& BulletShape() const { return _bulletShape; }
    /// Puts the object where its shape has the given pose.
    void CarryObjectTo(const btTransform& pose);

private:
    void Place();

    Collider& _collider;
    SceneObject& _object;
    Aabb _bounds;
    uint32_t _poseStamp = 0;
    const Component* _owner;
    bool _sensed;
    uint64_t _serial;
    ColliderShape _shape;
    Vec3 _scale;
    std::shared_ptr<btConvexShape> _bulletShape;
    Volume _volume;
    std::shared_ptr<Space> _space;
};

}  // namespace brimbo
