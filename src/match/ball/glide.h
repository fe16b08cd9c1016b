#pragma once

#include <optional>

#include "base/math.h"

namespace brimbo {

/// Hides the ball's jumps from the eye. A pick-up, a sharp turn or a change of owner moves the ball in no time, and
/// the visible ball then takes a few frames to catch up. Play never sees this.
class Glide {
public:
    /// Where to show a ball that is at `position`, `seconds` after the last call. `carried` is the velocity of whoever
    /// carries it here.
    Vec3 Follow(Vec3 position, std::optional<Vec3> carried, float seconds);
    /// The ball has just been moved by that much, which may be too little for Follow to tell from a shot.
    void Hide(Vec3 jump);

private:
    Vec3 _lastPosition;
    Vec3 _slack;  ///< From the ball to where it is shown.
};

}  // namespace brimbo
