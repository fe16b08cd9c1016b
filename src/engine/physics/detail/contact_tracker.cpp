/*
 * Compares each step's collisions with those of the step before, and tells both colliders of a
 * shown pair when it is new.
 */
#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>

namespace brimbo {

void ContactTracker::Report(const std::vector<Collision>& collisions) {
    for (const auto& [pair, point, normal, speed] : collisions) {
        // The binary search needs the previous list sorted by pair, as Dynamics::Step leaves it.
        if (!pair.IsShown() || std::ranges::binary_search(_before, pair, {}, &Collision::pair)) continue;
        Tell(*pair.first, {*pair.second, point, normal, speed});
        // The normal points out of the second collider, so the second gets it reversed.
        Tell(*pair.second, {*pair.first, point, -normal, speed});
    }
    _before = collisions;
}

void ContactTracker::Tell(Collider& collider, const Contact& contact) {
    collider._contactListeners.Address(collider.Object(),
                                       [&](ContactListener& listener) { listener.OnContact(contact); });
}

}  // namespace brimbo
