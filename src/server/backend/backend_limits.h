#pragma once

#include "server/limits/token_buckets.h"

namespace brimbo::server {

/// What strangers can make the game backend hold. The defaults suit a server on the internet.
struct BackendLimits {
    /// New accounts from one address.
    Rate newAccounts{.burst = 5, .every = 10 * TICKS_PER_MINUTE};
    /// All players' user data together, keys and values.
    int64_t userDataBytes = 1'000'000'000;
    /// The share of it that newcomers' data may take, so that accounts made in a hurry cannot fill the rest.
    int64_t newcomerDataBytes = 250'000'000;
    /// How long an account is a newcomer.
    int64_t newcomerTicks = 7 * TICKS_PER_DAY;
    /// What an established player may always keep, even with the whole ceiling taken. The game keeps about 10 kB.
    int64_t allowanceBytes = 64 * 1024;
    /// Wrong passwords for a login as typed, user name or e-mail, from devices that have no cookie for its account. A
    /// stranger's tries from one address do not touch the owner's elsewhere, and tries spread over many addresses
    /// still come slowly.
    Rate guessesFromOneAddress{.burst = 5, .every = 15 * TICKS_PER_MINUTE};
    Rate guessesFromAnywhere{.burst = 50, .every = TICKS_PER_MINUTE};
    /// Wrong passwords from a device with a cookie for the account, which no other device's tries touch.
    Rate guessesOnDevice{.burst = 5, .every = 15 * TICKS_PER_MINUTE};
};

}  // namespace brimbo::server
