// What physics tells components. Inherit one of these next to Component, on the same object as the collider.
#pragma once

#include "base/math.h"

namespace brimbo {

class Collider;

/// Hears of overlaps between a trigger and any other collider. Both parties are told, in the physics step only:
/// first the exits, then the rest, in the order in which the colliders were enabled.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every step of the overlap, the first included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also after a teleport, or once either party is disabled; not when it was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct Contact {
    Collider& other;
    Vec3 point;
    Vec3 normal;  ///< Out of the other collider.
    float speed;  ///< Units a second at which the two met, along the normal.
};

/// Hears when a moving RigidBody begins to touch a solid. Both parties are told, after the bounce.
class ContactListener {
public:
    virtual void OnContact(const Contact& contact) = 0;

protected:
    ~ContactListener() = default;
};

struct ControllerHit {
    Collider& other;
    Vec3 normal;         ///< Out of the other collider.
    Vec3 moveDirection;  ///< Unit length: the way that the character was asked to go.
};

/// Hears of each solid that gets in the way of a CharacterController, the ground included, as Move ends.
class ControllerListener {
public:
    virtual void OnControllerHit(const ControllerHit& hit) = 0;

protected:
    ~ControllerListener() = default;
};

}  // namespace brimbo
