#pragma once

#include <chrono>

namespace brimbo {

/// Holds a real-time loop to Screen::TargetFrameRate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds that it covers.
    float Wait();

private:
    using Clock = std::chrono::steady_clock;
    /// How far the frames handed out so far reach.
    Clock::time_point _covered = Clock::now();
};

}  // namespace brimbo
