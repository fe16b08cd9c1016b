#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace brimbo::server {

/// Cuts a connection whose deadline passes, whatever its thread is waiting for, with a thread of its own. It cuts under
/// the same lock that Disarm takes, and a socket stays open until it is disarmed, so a number that the server has
/// closed and reused is never cut by mistake; and watching one costs no descriptor, which a server that has run out of
/// them could not get.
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

    /// A deadline that has passed cuts at once. The socket must stay open until it is disarmed.
    Handle Arm(int socket, Clock::time_point deadline);
    /// Harmless when the deadline has already cut. Once it returns, the socket is not cut.
    void Disarm(const Handle& handle);

    /// With a reset, so a peer that is still sending hears of it, and any read or write on the socket ends.
    static void Cut(int socket);

private:
    void Watch(const std::stop_token& stop);

    std::mutex _lock;
    std::condition_variable_any _changed;
    std::map<Handle, int> _sockets;
    uint64_t _armed = 0;
    Clock::time_point _wakeAt = Clock::time_point::max();  // when the watcher next looks, unless woken
    std::jthread _watcher;
};

}  // namespace brimbo::server
