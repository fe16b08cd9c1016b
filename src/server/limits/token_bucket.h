#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace brimbo::server {

/// A rate limit: `burst` at once, then one more every `every` ticks.
struct Rate {
    int64_t burst = 1;
    int64_t every = TICKS_PER_SECOND;
};

/// A token bucket, the usual form of a rate limit, kept as the time at which it would be full again. Times are ticks;
/// a clock that steps back gives nothing.
class TokenBucket {
public:
    /// False, taking nothing, when fewer than `tokens` are left.
    bool Take(const Rate& rate, int64_t now, int64_t tokens = 1);
    /// Returns a token that was taken for nothing.
    void GiveBack(const Rate& rate) { _fullAt -= rate.every; }
    bool Full(int64_t now) const { return _fullAt <= now; }
    /// Ticks until a token can be taken again, 0 when one can now.
    int64_t Wait(const Rate& rate, int64_t now) const;

private:
    int64_t _fullAt = 0;  // long ago
};

}  // namespace brimbo::server
