#pragma once

#include <vector>

#include "engine/physics/detail/collider_pair.h"

namespace brimbo {

/// Finds what overlaps each trigger, and tells the TriggerListeners how that differs from the step before.
class TriggerTracker {
public:
    void Add(Proxy& proxy);
    void Remove(const Proxy& proxy);

    /// Before the bodies move. What a collider passes on its way from here counts as overlapped in this step;
    /// what it passed in a teleport does not.
    void MarkStarts();
    void FindOverlaps();
    void Report();

private:
    struct Entry {
        Proxy* proxy = nullptr;
        btVector3 start{0, 0, 0};
        btVector3 travel{0, 0, 0};
        Aabb reach;  ///< All that it passed through.
    };
    using Event = void (TriggerListener::*)(Collider&);

    static void MeasureTravel(Entry& entry);
    static bool Touched(const Entry& a, const Entry& b);
    static void Tell(const ColliderPair& pair, Event event);
    void Test(const Entry& trigger, const Entry& other);

    std::vector<Entry> _triggers;
    std::vector<Entry> _solids;
    std::vector<ColliderPair> _overlaps;
    std::vector<ColliderPair> _before;
};

}  // namespace brimbo
