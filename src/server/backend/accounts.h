#pragma once

#include "base/date_time.h"
#include "protocol/backend/account_calls.h"
#include "protocol/backend/backend_error.h"
#include "server/backend/backend_limits.h"
#include "server/backend/device_cookies.h"
#include "server/backend/vault.h"
#include "server/store/credentials.h"
#include "server/store/store.h"

namespace brimbo::server {

/// Gives the time in UTC, on any thread.
using ServerClock = std::function<DateTime()>;

/// A custom id is a guest's or a platform's, and an account can hold one of each.
CREDENTIAL KindOfCustomId(std::string_view id);

/// Signing in, and adding ways to sign in. Everything here throws Refusal, and is safe on any thread. An `address`
/// is the caller's IPv4 address.
class Accounts {
public:
    Accounts(Store& store, const std::string& vaultKey, ServerClock clock, const BackendLimits& limits);

    /// A banned player can still sign in: the game has to get that far to tell them.
    backend::SignedIn SignIn(CREDENTIAL kind, const backend::SecretSignIn& call, uint32_t address);
    backend::SignedIn SignIn(const backend::SignInWithUserName& call, uint32_t address);
    backend::SignedIn SignIn(const backend::SignInWithEmail& call, uint32_t address);

    /// The player whose ticket this is. ActivePlayer also refuses one who is banned.
    std::string Player(Transaction& db, const TicketHash& ticket) const;
    std::string ActivePlayer(Transaction& db, const TicketHash& ticket) const;

    backend::Done AddPassword(const TicketHash& ticket, const backend::AddPassword& call);
    backend::Done Link(Transaction& db, const std::string& player, CREDENTIAL kind, const std::string& secret) const;

private:
    TicketHolder Holder(Transaction& db, const TicketHash& ticket) const;

    using PasswordLookup = std::optional<PasswordRecord> (*)(Transaction&, const std::string&);

    /// Whose buckets a password try is counted in: its device's, or else its login's from here and from anywhere.
    struct Attempt {
        std::optional<std::string> device;
        std::string login;
        std::string fromHere;
    };

    backend::SignedIn SignIn(const backend::PasswordSignIn& call, uint32_t address, PasswordLookup lookup,
                             BACKEND_ERROR whenWrong);
    Attempt AttemptOf(const backend::PasswordSignIn& call, uint32_t address, BACKEND_ERROR whenWrong,
                      const std::optional<PasswordRecord>& record) const;
    void Count(const Attempt& attempt);
    void Forgive(const Attempt& attempt);
    backend::SignedIn Admit(Transaction& db, const std::string& player) const;
    backend::AccountInfo DeviceIds(Transaction& db, const std::string& player) const;
    void Keep(Transaction& db, const std::string& player, CREDENTIAL kind, const std::string& secret) const;

    Store& _store;
    BackendLimits _limits;
    Vault _vault;
    ServerClock _clock;
    DeviceCookies _cookies;
    TokenBuckets _newAccounts;
    /// Wrong passwords: for a login from one address, for a login from anywhere, and on a device with a cookie.
    TokenBuckets _guessesFromHere;
    TokenBuckets _guesses;
    TokenBuckets _guessesOnDevice;
    /// Checked when there is no account, so that a wrong login takes as long as a wrong password.
    std::string _dummyHash;
};

}  // namespace brimbo::server
