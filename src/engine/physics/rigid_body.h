#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace brimbo {

/// Lets physics move its object. Its shape is the one solid Collider on the same object, and it rests while that is
/// disabled. However fast it goes, it passes through neither a solid nor a trigger. Writing the object's position
/// teleports it and keeps its velocity.
class RigidBody final : public Component {
public:
    /// Fields: `mass`, `drag`, `angularDrag`, `gravityScale`, `maxAngularVelocity`, `kinematic`.
    static void Describe(Schema& schema);

    /// A kinematic body goes only where code puts it. It has no velocity, and takes none.
    bool Kinematic() const { return _kinematic; }
    void Kinematic(bool kinematic);
    /// Holds the body as if it were kinematic, while another machine's simulation decides where it is.
    void Puppet(bool puppet);
    /// Whether physics moves it now.
    bool IsFree() const { return !_kinematic && !_puppet && Enabled(); }

    /// Units a second.
    Vec3 Velocity() const { return _motion.velocity; }
    void Velocity(Vec3 velocity);
    /// Radians a second about each world axis.
    Vec3 AngularVelocity() const { return _motion.angularVelocity; }
    void AngularVelocity(Vec3 angularVelocity);
    void MaxAngularVelocity(float radiansPerSecond) { _maxAngularVelocity = radiansPerSecond; }

    /// Changes the velocity by impulse / mass.
    void AddImpulse(Vec3 impulse) { Velocity(_motion.velocity + impulse / _mass); }
    /// Shows in the angular velocity after the next physics step.
    void AddAngularImpulse(Vec3 impulse);

private:
    friend class Dynamics;

    struct Motion {
        Vec3 velocity;
        Vec3 angularVelocity;
        Vec3 pendingAngularImpulse;
    };

    float _mass = 1;
    float _drag = 0;  ///< Speed decays at this rate a second: 0.7 halves it in one.
    float _angularDrag = 0.05f;
    float _gravityScale = 1;
    float _maxAngularVelocity = 50;
    bool _kinematic = false;
    bool _puppet = false;
    Motion _motion;
};

}  // namespace brimbo
