#pragma once

#include "server/backend/length_range.h"
#include "server/limits/token_buckets.h"

namespace brimbo::server {

/// How a password is hashed (Argon2id), and how many hashes run at once.
struct PasswordHashing {
    /// Passes over the memory: OWASP's least for 19 MiB.
    unsigned long long passes = 2;
    size_t memoryBytes = size_t{19} << 20;
    /// Each hash holds its memory, so a flood of sign-ins queues behind these rather than taking the machine's.
    size_t atOnce = 4;
};

/// How answers are kept for operation ids.
struct OperationRules {
    /// Long enough for a game that lost an answer to be started again and retry.
    int days = 90;
    /// Each answer kept clears this many older than `days`, so the old ones cannot pile up and no call pays for more.
    int64_t forgottenPerKept = 2;
    /// The game sends 32 hexadecimal digits.
    LengthRange idLength{16, 64};
    /// A player's newest answers that its own data never pushes out: a save that does not fit beside them is refused.
    /// A call that keeps an answer forgets them only when the player's newest answers have grown past the room that
    /// its data leaves, and then down to the newest one. The game retries a step before it sends this many others.
    int64_t keptAtLeast = 16;
};

/// What one player may keep in user data. The game keeps a dozen keys of under a kilobyte.
struct UserDataShape {
    int keys = 64;
    size_t keyBytes = 64;
    size_t valueBytes = 8192;
};

/// What strangers can make the game backend hold or do. The defaults suit a server on the internet.
struct BackendLimits {
    /// New accounts from one address.
    Rate newAccounts{.burst = 5, .every = 10 * TICKS_PER_MINUTE};
    /// All players' user data together, keys and values, and the answers kept for their operation ids.
    int64_t userDataBytes = 1'000'000'000;
    /// The share of it that newcomers' data may take, so that accounts made in a hurry cannot fill the rest.
    int64_t newcomerDataBytes = 250'000'000;
    /// What one newcomer may take of that share, so that filling it takes thousands of accounts. The game keeps about
    /// 10 kB; an account is made only while the share has this much left.
    int64_t newcomerBytes = 64 * 1024;
    /// How long an account is a newcomer.
    int64_t newcomerTicks = 7 * TICKS_PER_DAY;
    /// Each save that grows makes up to this many newcomers established whose time is up, so that the newcomers'
    /// total never lags far behind and no save pays for many.
    int graduatesPerSave = 100;
    /// What an established player may always keep, even with the whole ceiling taken. The game keeps about 10 kB.
    int64_t allowanceBytes = 64 * 1024;
    UserDataShape userData;

    /// Answers kept for operation ids, by both backends.
    OperationRules operations;
    /// The ids that one account may have kept, the oldest forgotten first. A game retries a call before it sends many
    /// others, at once or at its next start.
    int64_t operationsPerAccount = 1000;

    /// What a sign-in's ticket lasts, and how many one account keeps, the oldest dropped first.
    int64_t ticketTicks = 90 * TICKS_PER_DAY;
    int ticketsPerPlayer = 16;
    /// A custom id or a platform's token.
    size_t secretBytes = 512;
    /// RFC 5321's longest path.
    size_t emailBytes = 254;
    LengthRange userNameLength{3, 20};
    LengthRange passwordLength{6, 100};
    PasswordHashing hashing;
    /// A display name once prepared; the game asks for 5 to 17.
    LengthRange nameLength{3, 25};

    /// Wrong passwords for a login as typed, user name or e-mail, from devices that have no cookie for its account. A
    /// stranger's tries from one address do not touch the owner's elsewhere, and tries spread over many addresses
    /// still come slowly.
    Rate guessesFromOneAddress{.burst = 5, .every = 15 * TICKS_PER_MINUTE};
    Rate guessesFromAnywhere{.burst = 50, .every = TICKS_PER_MINUTE};
    /// Wrong passwords from a device with a cookie for the account, which no other device's tries touch.
    Rate guessesOnDevice{.burst = 5, .every = 15 * TICKS_PER_MINUTE};
    /// Addresses, logins and devices counted in memory, of each kind. Past it the full buckets are forgotten, and then
    /// some early, rather than a newcomer refused.
    size_t keysPerTable = TokenBuckets::DEFAULT_MAX_KEYS;
};

}  // namespace brimbo::server
