#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace brimbo {

/// An upright solid capsule that stands on its object's origin and moves only when told to. It has no gravity of its
/// own. While disabled it neither moves nor blocks, and writing the object's position bypasses collision.
class CharacterController final : public Collider {
public:
    /// Fields: `radius`, `height`, and those of any Collider.
    static void Describe(Schema& schema);

    /// Goes as far as it can: it slides along walls, stops on the ground 0.02 above it, slips off other characters,
    /// and works itself out of whatever it was put into.
    void Move(Vec3 displacement);
    /// Whether the last move up or down ended on the ground. Level moves leave it as it is.
    bool IsGrounded() const;

    ColliderShape Shape() const override;

private:
    float _radius = 0.7f;
    float _height = 3.2f;
    std::optional<float> _groundHeight;
    Audience<ControllerListener> _listeners;
};

}  // namespace brimbo
