#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/collider_pair.h"

namespace brimbo {

/// A free body pressing on another solid during one step.
struct Collision {
    ColliderPair pair;
    Vec3 point;
    Vec3 normal;  ///< Out of the pair's second collider.
    float speed = 0;
};

/// Bullet's simulation of the free bodies among the other solids. The components stay the masters of pose and
/// velocity: each step copies those in and out, and costs nothing while no body is free.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(Proxy& solid);
    void Remove(const Proxy& solid);
    /// Returns the step's collisions, in the order of their pairs. They last until the next step.
    const std::vector<Collision>& Step(float seconds);

private:
    class Simulation;
    class Twin;

    void CollectCollisions();

    std::unique_ptr<Simulation> _simulation;
    std::vector<std::unique_ptr<Twin>> _twins;
    std::vector<Collision> _collisions;
};

}  // namespace brimbo
