#pragma once

#include <vector>

namespace brimbo {

/// Runs one frame, and waits for its drawing: nothing presents these frames, so they would pile up in the driver.
void RunFinishedFrame();

/// What some drawn frames cost.
struct FrameTimes {
    /// Runs one more, and times it.
    void RunFrame();
    /// The milliseconds within which that share of the frames stayed. Needs at least one frame.
    float Percentile(double share) const;

    std::vector<float> milliseconds;
    int mostDrawCalls = 0;
};

}  // namespace brimbo
