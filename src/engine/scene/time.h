#pragma once

#include <cstdint>

namespace brimbo {

/// Game time. It advances only between frames.
class Time {
public:
    /// The step that the game is tuned for, and the one that headless runs use.
    static constexpr float STEP = 1.0f / 60;
    /// A longer frame counts as this long, so that a hitch does not fling anything across the pitch.
    static constexpr float MAX_DELTA = 0.1f;

    /// Seconds that this frame covers.
    static float Delta() { return _delta; }
    /// Seconds since the first frame.
    static double Now() { return _now; }
    static int64_t Frame() { return _frame; }

private:
    friend class World;
    static inline float _delta = STEP;
    static inline double _now = 0;
    static inline int64_t _frame = 0;
};

}  // namespace brimbo
