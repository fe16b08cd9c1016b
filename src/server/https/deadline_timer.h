#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace brimbo::server {

/// Cuts a connection whose deadline passes, whatever its thread is waiting for, with a thread of its own. It keeps a
/// descriptor of its own for each socket, so a number that the server has closed and reused is never cut by mistake.
class DeadlineTimer {
public:
    using Clock = std::chrono::steady_clock;

    struct Handle {
        Clock::time_point deadline;
        uint64_t id = 0;
        auto operator<=>(const Handle&) const = default;
    };

    DeadlineTimer();
    ~DeadlineTimer();

    /// A deadline that has passed cuts at once.
    Handle Arm(int socket, Clock::time_point deadline);
    /// Harmless when the deadline has already cut.
    void Disarm(const Handle& handle);

    /// With a reset, so a peer that is still sending hears of it, and any read or write on the socket ends.
    static void Cut(int socket);

private:
    void Watch(const std::stop_token& stop);

    std::mutex _lock;
    std::condition_variable_any _changed;
    std::map<Handle, int> _sockets;
    uint64_t _armed = 0;
    std::jthread _watcher;
};

}  // namespace brimbo::server
