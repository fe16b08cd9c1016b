/*
 * Advances the world by hand in fixed steps: by a count, by game time, or until a condition holds,
 * with one variant that sleeps between steps to hold game time back to the wall clock.
 */
#include "scenario/frames.h"

#include <chrono>
#include <thread>

#include "engine/scene/world.h"

namespace brimbo {

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) World::Step();
}

void RunSeconds(float gameSeconds) {
    RunFrames(RoundToInt(gameSeconds / Time::STEP));
}

bool RunUntil(const std::function<bool()>& done, float gameSeconds) {
    // `done` is asked before the clock, so a condition that already holds succeeds without a step,
    // even with zero seconds.
    for (const double end = Time::Now() + gameSeconds; !done(); World::Step()) {
        if (Time::Now() >= end) return false;
    }
    return true;
}

bool RunUntilRealTime(const std::function<bool()>& done, float wallSeconds, float speed) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    for (const auto end = Clock::now() + Seconds(wallSeconds); !done();) {
        const auto frameStart = Clock::now();
        if (frameStart >= end) return false;
        World::Step();
        std::this_thread::sleep_until(frameStart + Seconds(Time::STEP / speed));
    }
    return true;
}

}  // namespace brimbo
