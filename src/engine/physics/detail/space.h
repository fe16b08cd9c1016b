#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/detail/dynamics.h"
#include "engine/physics/detail/proxy.h"
#include "engine/physics/detail/trigger_tracker.h"

namespace brimbo {

/// Every shown collider. The proxies own it together, so it ends with a scene's last collider and nothing of one
/// match carries over into the next. A pitch has a few dozen colliders, and plain lists beat any tree at that size.
class Space {
public:
    /// Null while there are no colliders.
    static std::shared_ptr<Space> Current();
    static std::shared_ptr<Space> Acquire();

    void Add(Proxy& proxy);
    void Remove(Proxy& proxy);
    /// Oldest first.
    const std::vector<Proxy*>& Solids() const { return _solids; }

    /// Moves the free bodies, then tells the listeners.
    void Step(float seconds);

private:
    std::vector<Proxy*> _solids;
    Dynamics _dynamics;
    ContactTracker _contacts;
    TriggerTracker _triggers;
};

}  // namespace brimbo
