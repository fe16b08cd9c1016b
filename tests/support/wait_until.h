#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace brimbo {

/// Polls `done` on this thread, which runs no frame meanwhile, until it holds: false when `patience` of the wall clock
/// passes first. For what another thread or process does; a wait on the game's own frames is RunUntil.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds patience = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

}  // namespace brimbo
