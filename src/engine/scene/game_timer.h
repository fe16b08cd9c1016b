#pragma once

#include "engine/scene/time.h"

namespace brimbo {

/// Game time since it was made, for a task that does something in every frame for a while:
///
///     for (const GameTimer dash; dash.Seconds() < DASH_SECONDS;) co_await Wait::NextFrame();
class GameTimer {
public:
    float Seconds() const { return static_cast<float>(Time::Now() - _start); }

private:
    double _start = Time::Now();
};

}  // namespace brimbo
