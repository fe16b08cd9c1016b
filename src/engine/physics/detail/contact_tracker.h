#pragma once

#include <vector>

#include "engine/physics/detail/dynamics.h"

namespace brimbo {

/// Tells the ContactListeners of the collisions that are new in a step.
class ContactTracker {
public:
    void Report(const std::vector<Collision>& collisions);

private:
    static void Tell(Collider& collider, const Contact& contact);

    std::vector<Collision> _before;
};

}  // namespace brimbo
