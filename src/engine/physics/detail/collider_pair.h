#pragma once

#include <compare>
#include <tuple>

#include "engine/physics/detail/proxy.h"

namespace brimbo {

/// Two colliders that touch, the older first. A collider that was disabled and enabled again makes new pairs.
struct ColliderPair {
    ColliderPair(const Proxy& a, const Proxy& b)
        : serials(std::minmax({a.Serial(), b.Serial()})),
          first(&(a.Serial() < b.Serial() ? a : b).Source()),
          second(&(a.Serial() < b.Serial() ? b : a).Source()) {}

    bool operator==(const ColliderPair& other) const { return serials == other.serials; }
    auto operator<=>(const ColliderPair& other) const { return serials <=> other.serials; }

    bool IsShown() const { return first && second && first->IsShown() && second->IsShown(); }

    std::pair<uint64_t, uint64_t> serials;
    Ref<Collider> first;
    Ref<Collider> second;
};

}  // namespace brimbo
