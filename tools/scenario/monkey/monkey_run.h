#pragma once

#include "scenario/monkey/monkey_watch.h"
#include "scenario/sandbox.h"

namespace brimbo {

struct MonkeyRun {
    /// Starts the game with a server of its own, and lets a Monkey at it from the logo on. It stops early at the first
    /// error. Once for the process. Nothing in it reaches a browser, whatever is clicked.
    MonkeyReport Play() const;

    /// It also picks the language and the country. A seed repeats a run only roughly, since the backend's answers take
    /// real time.
    uint64_t seed = 1;
    float minutes = 1;
    bool veteran = false;
    /// The share of the backend's requests that fail. With any, a match also loses its room now and then.
    float failures = 0;
    bool drawn = false;
};

}  // namespace brimbo
