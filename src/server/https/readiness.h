#pragma once

#include <sys/epoll.h>

#include <cstdint>
#include <span>

namespace brimbo::server {

/// A set of descriptors that the kernel watches for the caller, each under a key of the caller's own. A descriptor is
/// registered once and changed only when what it waits for changes; a wait then costs what is ready, however many are
/// watched. Level-triggered: a descriptor that stays ready is told of again at the next wait. One that is closed
/// leaves the set by itself, and a key that the caller no longer knows is its sign that an event is stale.
class Readiness {
public:
    /// Throws when the kernel has no set to give.
    Readiness();
    ~Readiness();
    Readiness(const Readiness&) = delete;
    Readiness& operator=(const Readiness&) = delete;

    /// `events` as epoll's, EPOLLIN or EPOLLOUT and their flags. False when the kernel cannot watch it.
    bool Watch(int descriptor, uint64_t key, uint32_t events);
    bool Change(int descriptor, uint64_t key, uint32_t events);
    void Forget(int descriptor);

    /// The keys of what is ready, at most as many as `ready` holds, waiting at most `milliseconds` for one.
    std::span<const epoll_event> Wait(std::span<epoll_event> ready, int milliseconds);

private:
    bool Control(int operation, int descriptor, uint64_t key, uint32_t events);

    int _set;
};

}  // namespace brimbo::server
