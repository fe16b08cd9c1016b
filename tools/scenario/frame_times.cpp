#include "scenario/frame_times.h"

#include <algorithm>
#include <chrono>

#include "engine/os/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace brimbo {

void RunFinishedFrame() {
    World::Step();
    if (Screen::Drawing()) Renderer::Finish();
}

void FrameTimes::RunFrame() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    RunFinishedFrame();
    milliseconds.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
    mostDrawCalls = std::max(mostDrawCalls, Renderer::Stats().drawCalls);
}

float FrameTimes::Percentile(double share) const {
    std::vector<float> sorted = milliseconds;
    std::ranges::sort(sorted);
    return sorted.at(static_cast<size_t>(share * static_cast<double>(sorted.size() - 1)));
}

}  // namespace brimbo
