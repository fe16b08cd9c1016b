/*
 * Wraps one epoll instance: registrations store the caller's key in the event, and a wait hands
 * back that key, not the descriptor.
 */
#include "server/https/readiness.h"

#include <unistd.h>

#include <system_error>

namespace brimbo::server {

Readiness::Readiness() : _set(epoll_create1(EPOLL_CLOEXEC)) {
    if (_set < 0) throw std::system_error(errno, std::system_category(), "cannot watch connections");
}

Readiness::~Readiness() {
    close(_set);
}

bool Readiness::Watch(int descriptor, uint64_t key, uint32_t events) {
    return Control(EPOLL_CTL_ADD, descriptor, key, events);
}

// Replaces the whole registration, so the key must be given again along with the events.
bool Readiness::Change(int descriptor, uint64_t key, uint32_t events) {
    return Control(EPOLL_CTL_MOD, descriptor, key, events);
}

void Readiness::Forget(int descriptor) {
    epoll_ctl(_set, EPOLL_CTL_DEL, descriptor, nullptr);
}

std::span<const epoll_event> Readiness::Wait(std::span<epoll_event> ready, int milliseconds) {
    const int count = epoll_wait(_set, ready.data(), static_cast<int>(ready.size()), milliseconds);
    // A failed wait, one interrupted by a signal included, gives -1 and reads as nothing ready; 3
    // gives the first three entries.
    return ready.first(static_cast<size_t>(std::max(count, 0)));
}

bool Readiness::Control(int operation, int descriptor, uint64_t key, uint32_t events) {
    epoll_event event{.events = events, .data = {.u64 = key}};
    return epoll_ctl(_set, operation, descriptor, &event) == 0;
}

}  // namespace brimbo::server
