/*
 * Points standard error at /dev/null and keeps a duplicate of the old descriptor, which the
 * destructor puts back.
 */
#include "engine/os/quiet_libraries.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace brimbo {

QuietLibraries::QuietLibraries() {
    const int nowhere = std::getenv("BRIMBO_DEBUG") ? -1 : open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    _standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (_standardError >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietLibraries::~QuietLibraries() {
    // Still -1 when the constructor left standard error alone, so there is nothing to restore.
    if (_standardError < 0) return;
    dup2(_standardError, STDERR_FILENO);
    close(_standardError);
}

}  // namespace brimbo
