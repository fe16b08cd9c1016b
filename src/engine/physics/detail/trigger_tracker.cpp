/*
 * Keeps triggers and sensed solids in two lists and derives events by comparing this step's sorted
 * overlaps with those of the step before. Each step must run MarkStarts, then the movement, then
 * FindOverlaps, then Report, since travel is measured from the marked starts and the events from
 * the finished lists.
 */
#include "engine/physics/detail/trigger_tracker.h"

#include <algorithm>

namespace brimbo {
namespace {

/// Nothing that moves less than this in a step can jump a trigger.
constexpr btScalar MIN_SWEPT_TRAVEL = 0.1;

}  // namespace

void TriggerTracker::Add(Proxy& proxy) {
    (proxy.Source().IsTrigger() ? _triggers : _solids).push_back({&proxy});
}

// Looks in the list that IsTrigger names now, so the answer must be the same as at Add. A solid
// that was never sensed is simply not found.
void TriggerTracker::Remove(const Proxy& proxy) {
    std::erase_if(proxy.Source().IsTrigger() ? _triggers : _solids,
                  [&](const Entry& entry) { return entry.proxy == &proxy; });
}

void TriggerTracker::MarkStarts() {
    for (auto* entries : {&_triggers, &_solids}) {
        for (Entry& entry : *entries) {
            entry.proxy->Follow();
            entry.start = entry.proxy->Placed().pose.getOrigin();
        }
    }
}

void TriggerTracker::MeasureTravel(Entry& entry) {
    entry.proxy->Follow();
    entry.travel = entry.proxy->Placed().pose.getOrigin() - entry.start;
    // The bounds are those at the end of the travel, so they are swept backwards: a box now at x 3
    // to 4 that travelled 3 reaches from 0 to 4.
    entry.reach = entry.travel.isZero() ? entry.proxy->Bounds() : entry.proxy->Bounds().Swept(-entry.travel);
}

void TriggerTracker::FindOverlaps() {
    // Both lists are measured before any test, because a test reads the reach of both parties.
    std::ranges::for_each(_triggers, MeasureTravel);
    std::ranges::for_each(_solids, MeasureTravel);

    _before.swap(_overlaps);
    _overlaps.clear();
    // Starting after the current trigger tests each pair of triggers once and none against itself.
    for (auto trigger = _triggers.begin(); trigger != _triggers.end(); ++trigger) {
        for (auto other = trigger + 1; other != _triggers.end(); ++other) Test(*trigger, *other);
        for (const Entry& solid : _solids) Test(*trigger, solid);
    }
    // Report's binary searches need this order.
    std::ranges::sort(_overlaps);
}

inline void TriggerTracker::Test(const Entry& trigger, const Entry& other) {
    if (trigger.reach.Overlaps(other.reach) && trigger.proxy->Meets(*other.proxy) && Touched(trigger, other)) {
        _overlaps.emplace_back(*trigger.proxy, *other.proxy);
    }
}

// Tries the end poses first, then sweeps with b held at its end. If a travelled 3 and b -1 along
// x, a starts 4 back and is swept 4 forward. Two that move together have no relative travel and
// skip the sweep.
bool TriggerTracker::Touched(const Entry& a, const Entry& b) {
    if (Overlap(a.proxy->Placed(), b.proxy->Placed())) return true;
    const btVector3 travel = a.travel - b.travel;
    return travel.length() > MIN_SWEPT_TRAVEL && Sweep(a.proxy->Placed().Moved(-travel), travel, b.proxy->Placed(), 0);
}

void TriggerTracker::Report() {
    for (const ColliderPair& pair : _before) {
        const bool parted = !std::ranges::binary_search(_overlaps, pair);
        if (parted && pair.first && pair.second) Tell(pair, &TriggerListener::OnTriggerExit);
    }
    // A listener may disable a collider whose entry is yet to be told. That overlap never was, and gets no exit.
    std::erase_if(_overlaps, [this](const ColliderPair& pair) {
        const bool isNew = !std::ranges::binary_search(_before, pair);
        // An old pair that is now hidden stays listed, so the next step can miss it and send the
        // exit.
        if (!pair.IsShown()) return isNew;
        if (isNew) Tell(pair, &TriggerListener::OnTriggerEnter);
        // Checked again, because an enter listener may have just disabled one of the two.
        if (pair.IsShown()) Tell(pair, &TriggerListener::OnTriggerStay);
        return false;
    });
}

void TriggerTracker::Tell(const ColliderPair& pair, Event event) {
    const auto tell = [event](Collider& own, Collider& other) {
        own._triggerListeners.Address(own.Object(), [&](TriggerListener& listener) { (listener.*event)(other); });
    };
    tell(*pair.first, *pair.second);
    tell(*pair.second, *pair.first);
}

}  // namespace brimbo
