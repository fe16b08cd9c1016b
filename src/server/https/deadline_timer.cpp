#include "server/https/deadline_timer.h"

#include <sys/socket.h>

namespace brimbo::server {

DeadlineTimer::DeadlineTimer() : _watcher([this](const std::stop_token& stop) { Watch(stop); }) {}

DeadlineTimer::~DeadlineTimer() {
    _watcher.request_stop();
    _watcher.join();
}

DeadlineTimer::Handle DeadlineTimer::Arm(int socket, Clock::time_point deadline) {
    const std::scoped_lock lock(_lock);
    const Handle handle{deadline, ++_armed};
    _sockets.emplace(handle, socket);
    _changed.notify_one();
    return handle;
}

void DeadlineTimer::Disarm(const Handle& handle) {
    const std::scoped_lock lock(_lock);
    _sockets.erase(handle);
}

void DeadlineTimer::Cut(int socket) {
    const linger none{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &none, sizeof none);
    shutdown(socket, SHUT_RDWR);
}

void DeadlineTimer::Watch(const std::stop_token& stop) {
    std::unique_lock lock(_lock);
    while (!stop.stop_requested()) {
        if (_sockets.empty()) {
            _changed.wait(lock, stop, [this] { return !_sockets.empty(); });
        } else if (const auto first = _sockets.begin(); first->first.deadline <= Clock::now()) {
            Cut(first->second);
            _sockets.erase(first);
        } else {
            // A copy: the entry may go while this waits.
            const Handle soonest = first->first;
            _changed.wait_until(lock, stop, soonest.deadline,
                                [this, soonest] { return _sockets.empty() || _sockets.begin()->first != soonest; });
        }
    }
}

}  // namespace brimbo::server
