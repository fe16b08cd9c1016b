#pragma once

#include <vector>

#include "engine/animation/easing.h"
#include "engine/animation/pose.h"
#include "engine/scene/action.h"

namespace brimbo {

/// Poses and events along a time line, in seconds.
struct Clip {
    struct Key {
        float time = 0;
        Pose pose;
        /// The way from the key before to this one.
        Ease ease = Ease::SMOOTH;
    };
    struct Event {
        float time = 0;
        ActionCall call;
    };

    /// The pose at a time counted in lengths of the clip. Past 1, a loop goes round again and any other clip holds.
    void Sample(double normalizedTime, Pose& pose) const;

    float length = 1;
    bool loops = false;
    /// In order, and never empty. The first key of a loop is at 0 and its last at `length`.
    std::vector<Key> keys;
    /// In order.
    std::vector<Event> events;
};

}  // namespace brimbo
