#pragma once

#include <vector>

namespace brimbo {

/// Runs one frame, and waits for its drawing: nothing presents these frames, so they would pile up in the driver.
void RunFinishedFrame();

/// What some drawn frames cost.
struct FrameTimes {
    /// Runs one more, and times it.
    void RunFrame();

    std::vector<float> milliseconds;
    int mostDrawCalls = 0;
};

}  // namespace brimbo
