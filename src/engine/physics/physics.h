#pragma once

#include <optional>

#include "base/math.h"
#include "engine/scene/layers.h"

namespace brimbo {

class Collider;
class SceneObject;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

namespace Physics {

/// Units a second squared.
inline const Vec3 GRAVITY{0, -9.81f, 0};

/// The first solid on `layers` within `length` along the direction, which need not be of unit length.
/// It sees each one where its object is now. A ray ignores the shapes that it starts in, and all at or below `skip`.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = {},
                              const SceneObject* skip = nullptr);

}  // namespace Physics

/// Registers the components, and gives physics its place in the frame.
void InstallPhysics();

}  // namespace brimbo
