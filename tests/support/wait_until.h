#pragma once

#include <chrono>
#include <thread>

namespace brimbo {

/// Asks until `holds` is true or the limit has passed, a few milliseconds apart, and tells whether it came true. For
/// what another thread or process does in its own time, in place of a sleep that guesses how long that takes.
template <class Condition>
bool WaitUntil(Condition holds, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace brimbo
