// Running the game by hand, in fixed steps.
#pragma once

#include <functional>

namespace brimbo {

void RunFrames(int count);
void RunSeconds(float gameSeconds);

/// Steps as fast as it can until `done`; false when that much game time passes first.
bool RunUntil(const std::function<bool()>& done, float gameSeconds = 30);

/// The same for waits on another thread or process: game time runs at `speed` times the wall clock at most.
bool RunUntilRealTime(const std::function<bool()>& done, float wallSeconds = 30, float speed = 10);

}  // namespace brimbo
