#include "engine/os/frame_pacer.h"

#include <thread>

#include "engine/os/screen.h"

namespace brimbo {

float FramePacer::Wait() {
    const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / Screen::TargetFrameRate();
    // A little early, so that a display which paces the loop at the same rate is never missed.
    std::this_thread::sleep_until(_covered + step * 7 / 8);
    // A frame that is about on time counts as exactly one step: the game is tuned per frame, and jitter would show.
    const auto elapsed = Clock::now() - _covered;
    const auto covers = elapsed < step * 3 / 2 ? step : elapsed;
    _covered += covers;
    return std::chrono::duration<float>(covers).count();
}

}  // namespace brimbo
