/*
 * Times drawn frames one by one; each timing spans the world step and the wait for the renderer,
 * so it covers game code and drawing alike.
 */
#include "scenario/frame_times.h"

#include <algorithm>

#include "engine/os/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "scenario/measuring.h"

namespace brimbo {

void RunFinishedFrame() {
    World::Step();
    if (Screen::Drawing()) Renderer::Finish();
}

void FrameTimes::RunFrame() {
    const Stopwatch frame;
    RunFinishedFrame();
    milliseconds.push_back(static_cast<float>(frame.Milliseconds()));
    mostDrawCalls = std::max(mostDrawCalls, Renderer::Stats().drawCalls);
}

}  // namespace brimbo
