#include "engine/physics/detail/space.h"

#include <cmath>

namespace brimbo {
namespace {

/// A longer frame is cut into equal steps. Above 1/60 s, so that an uneven display never splits a frame.
constexpr float MAX_STEP = 1.0f / 45;

std::weak_ptr<Space> current;

}  // namespace

std::shared_ptr<Space> Space::Current() {
    return current.lock();
}

std::shared_ptr<Space> Space::Acquire() {
    std::shared_ptr<Space> space = Current();
    if (!space) current = space = std::make_shared<Space>();
    return space;
}

void Space::Add(Proxy& proxy) {
    if (proxy.IsSensed()) _triggers.Add(proxy);
    if (proxy.Source().IsTrigger()) return;
    _solids.push_back(&proxy);
    _dynamics.Add(proxy);
}

void Space::Remove(Proxy& proxy) {
    _triggers.Remove(proxy);
    std::erase(_solids, &proxy);
    _dynamics.Remove(proxy);
}

void Space::Step(float seconds) {
    const int steps = static_cast<int>(std::ceil(seconds / MAX_STEP));
    for (int step = 0; step < steps; ++step) {
        _triggers.MarkStarts();
        const std::vector<Collision>& collisions = _dynamics.Step(seconds / static_cast<float>(steps));
        // Everything is found before anyone is told, since listeners move and disable things.
        _triggers.FindOverlaps();
        _contacts.Report(collisions);
        _triggers.Report();
    }
}

}  // namespace brimbo
