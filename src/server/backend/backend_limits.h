#pragma once

#include "server/backend/token_buckets.h"

namespace brimbo::server {

/// What strangers can make the game backend hold. The defaults suit a server on the internet.
struct BackendLimits {
    /// New accounts from one address.
    Rate newAccounts{.burst = 5, .every = 10 * TICKS_PER_MINUTE};
    /// All players' user data together, keys and values.
    int64_t userDataBytes = 1'000'000'000;
};

}  // namespace brimbo::server
