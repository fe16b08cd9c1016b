#pragma once

#include "server/limits/token_buckets.h"

namespace brimbo::server {

/// What strangers can make the game backend hold. The defaults suit a server on the internet.
struct BackendLimits {
    /// New accounts from one address.
    Rate newAccounts{.burst = 5, .every = 10 * TICKS_PER_MINUTE};
    /// All players' user data together, keys and values.
    int64_t userDataBytes = 1'000'000'000;
    /// Wrong passwords for one account. A stranger's tries from one address do not touch the owner's elsewhere, and
    /// tries spread over many addresses still come slowly.
    Rate guessesFromOneAddress{.burst = 5, .every = 15 * TICKS_PER_MINUTE};
    Rate guessesFromAnywhere{.burst = 50, .every = TICKS_PER_MINUTE};
};

}  // namespace brimbo::server
