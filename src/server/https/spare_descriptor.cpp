/*
 * Holds /dev/null open so that closing it frees one descriptor for accepting connections that are
 * dropped at once.
 */
#include "server/https/spare_descriptor.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/https/deadline_timer.h"

namespace brimbo::server {
namespace {

int OpenSpare() {
    return open("/dev/null", O_RDONLY | O_CLOEXEC);
}

}  // namespace

SpareDescriptor::SpareDescriptor() : _descriptor(OpenSpare()) {}

SpareDescriptor::~SpareDescriptor() {
    if (_descriptor >= 0) close(_descriptor);
}

size_t SpareDescriptor::TurnAway(int listener, size_t most) {
    // An earlier reopening failed: this call only tries again.
    if (_descriptor < 0) {
        _descriptor = OpenSpare();
        return 0;
    }
    close(_descriptor);
    size_t turned = 0;
    // Each socket closes before the next accept, so the one freed descriptor serves them all.
    for (int socket = -1; turned < most && (socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        DeadlineTimer::Cut(socket);
        close(socket);
        ++turned;
    }
    _descriptor = OpenSpare();
    return turned;
}

}  // namespace brimbo::server
