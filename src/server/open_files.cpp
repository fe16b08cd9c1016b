#include "server/open_files.h"

#include <sys/resource.h>

#include <algorithm>

namespace brimbo::server {
namespace {

// Linux's own ceiling by default, for a hard limit that is unlimited, which no soft one of descriptors may be.
constexpr rlim_t MOST_OPEN_FILES = rlim_t{1} << 20;

}  // namespace

uint64_t RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    const rlimit raised{std::max(limit.rlim_cur, std::min(limit.rlim_max, MOST_OPEN_FILES)), limit.rlim_max};
    if (raised.rlim_cur != limit.rlim_cur && setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    return limit.rlim_cur;
}

}  // namespace brimbo::server
