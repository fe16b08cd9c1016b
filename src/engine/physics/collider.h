#pragma once

#include <memory>

#include "engine/physics/audience.h"
#include "engine/physics/listeners.h"

namespace brimbo {

class Proxy;
class RigidBody;

/// A collider's form in its object's own space.
struct ColliderShape {
    enum class Kind { BOX, SPHERE, CAPSULE };

    Kind kind = Kind::BOX;
    Vec3 size{1};  ///< From end to end along each axis.
    Vec3 center;
    bool upright = false;  ///< Does not turn with its object.
};

/// A solid, which blocks bodies, characters and rays, or a trigger, which only reports what overlaps it. It counts
/// while it is shown and follows its object's pose and scale, with or without a RigidBody.
///
/// Two colliders meet when each one's `meets` holds the other's layer, unless they belong to the same RigidBody or
/// CharacterController. An object with a trigger meets other triggers through that alone, so a ball with a solid
/// inside its trigger enters a goal once.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    /// Fields: `trigger`, `meets` (a list of layers), `bounce`, `friction`.
    static void Describe(Schema& schema);

    bool IsTrigger() const { return _trigger; }
    LayerMask Meets() const { return _meets; }
    /// The share of speed kept in a bounce. The two parties' values are multiplied, so 1 leaves it to the other.
    float Bounce() const { return _bounce; }
    /// Multiplied in the same way.
    float Friction() const { return _friction; }
    /// The RigidBody on this collider's own object, if any.
    RigidBody* Body() const { return _body; }

    virtual ColliderShape Shape() const = 0;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    /// Null while hidden.
    Proxy* InSpace() const { return _proxy.get(); }

private:
    friend class ContactTracker;
    friend class TriggerTracker;

    bool _trigger = false;
    LayerMask _meets;
    float _bounce = 1;
    float _friction = 1;
    RigidBody* _body = nullptr;
    std::unique_ptr<Proxy> _proxy;
    Audience<TriggerListener> _triggerListeners;
    Audience<ContactListener> _contactListeners;
};

/// Fields: `size`, `center`.
class BoxCollider final : public Collider {
public:
    static void Describe(Schema& schema);
    ColliderShape Shape() const override;

private:
    Vec3 _size{1};
    Vec3 _center;
};

/// Fields: `radius`, `center`.
class SphereCollider final : public Collider {
public:
    static void Describe(Schema& schema);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
    Vec3 _center;
};

/// Along its object's y axis. Fields: `radius`, `height` (caps included), `center`.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema& schema);
    ColliderShape Shape() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
    Vec3 _center;
};

}  // namespace brimbo
