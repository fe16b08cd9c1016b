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
    // The watcher needs waking only for a deadline sooner than the one that it sleeps until, and a request's nearly
    // always comes after those of the requests before it, even of those that are served and gone.
    if (deadline < _wakeAt) _changed.notify_one();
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
            _wakeAt = Clock::time_point::max();
            _changed.wait(lock, stop, [this] { return !_sockets.empty(); });
        } else if (const auto first = _sockets.begin(); first->first.deadline <= Clock::now()) {
            Cut(first->second);
            _sockets.erase(first);
        } else {
            // Even if that entry goes meanwhile: a wake-up with nothing to cut costs less than one for each request.
            _wakeAt = first->first.deadline;
            _changed.wait_until(lock, stop, _wakeAt,
                                [this] { return !_sockets.empty() && _sockets.begin()->first.deadline < _wakeAt; });
        }
    }
}

}  // namespace brimbo::server
