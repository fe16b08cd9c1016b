/*
 * Holds a body's settings and motion. Velocities and impulses are accepted only while IsFree holds
 * and are otherwise silently dropped.
 */
#include "engine/physics/rigid_body.h"

#include "engine/scene/schema.h"

namespace brimbo {

void RigidBody::Describe(Schema& schema) {
    schema.Field("mass", &RigidBody::_mass).Field("gravityScale", &RigidBody::_gravityScale);
    schema.Field("drag", &RigidBody::_drag).Field("angularDrag", &RigidBody::_angularDrag);
    schema.Field("maxAngularVelocity", &RigidBody::_maxAngularVelocity).Field("kinematic", &RigidBody::_kinematic);
}

void RigidBody::Kinematic(bool kinematic) {
    _kinematic = kinematic;
    // Clears velocities and the pending impulse together, so none of them resurfaces when the body
    // is released.
    if (kinematic) _motion = {};
}

void RigidBody::Puppet(bool puppet) {
    _puppet = puppet;
    if (puppet) _motion = {};
}

void RigidBody::Velocity(Vec3 velocity) {
    if (IsFree()) _motion.velocity = velocity;
}

void RigidBody::AngularVelocity(Vec3 angularVelocity) {
    if (!IsFree()) return;
    _motion.angularVelocity = angularVelocity;
    // Setting the spin also cancels impulses added earlier; those added afterwards still count.
    _motion.pendingAngularImpulse = {};
}

void RigidBody::AddAngularImpulse(Vec3 impulse) {
    if (IsFree()) _motion.pendingAngularImpulse += impulse;
}

}  // namespace brimbo
