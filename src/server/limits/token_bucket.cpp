/*
 * Works out a rate limit from one stored time, which each successful take moves further into the
 * future.
 */
#include "server/limits/token_bucket.h"

#include <algorithm>

namespace brimbo::server {

bool TokenBucket::Take(const Rate& rate, int64_t now, int64_t tokens) {
    const int64_t fullAt = std::max(_fullAt, now) + tokens * rate.every;
    if (fullAt - now > rate.burst * rate.every) return false;
    _fullAt = fullAt;
    return true;
}

int64_t TokenBucket::Wait(const Rate& rate, int64_t now) const {
    // With a burst of 3 and 10 ticks each, a bucket full at 25 has a token from 5 on.
    return std::max<int64_t>(0, _fullAt - (rate.burst - 1) * rate.every - now);
}

}  // namespace brimbo::server
