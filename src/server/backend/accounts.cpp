#include "server/backend/accounts.h"

#include <re2/re2.h>

#include <algorithm>

#include "server/backend/length_range.h"
#include "server/backend/refusal.h"
#include "server/store/players.h"

namespace brimbo::server {
namespace {

using enum BACKEND_ERROR;

constexpr int64_t TICKET_LIFE = 90 * TICKS_PER_DAY;
constexpr size_t MAX_SECRET_BYTES = 512;
constexpr size_t MAX_EMAIL_BYTES = 254;
constexpr LengthRange USER_NAME_LENGTH{3, 20};
constexpr LengthRange PASSWORD_LENGTH{6, 100};

// After the free tries each wrong password doubles the wait, from 2 seconds to about 17 minutes.
constexpr int FREE_ATTEMPTS = 4;
constexpr int MAX_DOUBLINGS = 10;

int64_t WaitAfter(int attempts) {
    return attempts <= FREE_ATTEMPTS ? 0 : TICKS_PER_SECOND << std::min(attempts - FREE_ATTEMPTS, MAX_DOUBLINGS);
}

bool IsCustomId(CREDENTIAL kind) {
    return kind == CREDENTIAL::GUEST || kind == CREDENTIAL::PLATFORM;
}

void CheckSecret(CREDENTIAL kind, const std::string& secret) {
    Require(!secret.empty() && secret.size() <= MAX_SECRET_BYTES,
            IsCustomId(kind) ? INVALID_REQUEST : INVALID_PLATFORM_TICKET, "the id is empty or too long");
}

void CheckForm(const backend::AddPassword& call) {
    static const RE2 EMAIL(R"([^@\s\pC]+@[^@\s\pC]+\.[^@\s\pC.]+)");
    // The length is checked apart: twenty copies of so wide a class are more than RE2's fast matcher can hold.
    static const RE2 USER_NAME(R"([\pL\pN_.-]+)");
    Require(call.email.size() <= MAX_EMAIL_BYTES && RE2::FullMatch(call.email, EMAIL), INVALID_EMAIL_ADDRESS,
            "that is no e-mail address");
    Require(USER_NAME_LENGTH.Admits(call.userName) && RE2::FullMatch(call.userName, USER_NAME), INVALID_USER_NAME,
            "a user name has 3 to 20 letters or digits");
    Require(PASSWORD_LENGTH.Admits(call.password), INVALID_PASSWORD, "a password has 6 to 100 characters");
}

void CheckAvailable(Transaction& db, const std::string& player, const backend::AddPassword& call) {
    Require(!HasPassword(db, player), ACCOUNT_ALREADY_LINKED, "the account has a user name already");
    Require(!PasswordByEmail(db, call.email), EMAIL_ADDRESS_NOT_AVAILABLE, "the e-mail address is taken");
    Require(!PasswordByUserName(db, call.userName), USER_NAME_NOT_AVAILABLE, "the user name is taken");
}

}  // namespace

CREDENTIAL KindOfCustomId(std::string_view id) {
    return id.starts_with(backend::GUEST_ID_PREFIX) ? CREDENTIAL::GUEST : CREDENTIAL::PLATFORM;
}

Accounts::Accounts(Store& store, const std::string& vaultKey, ServerClock clock)
    : _store(store), _vault(vaultKey), _clock(std::move(clock)) {}

backend::SignedIn Accounts::SignIn(CREDENTIAL kind, const backend::SecretSignIn& call) {
    CheckSecret(kind, call.id);
    return _store.Transact([&](Transaction& db) {
        std::optional<std::string> player = CredentialOwner(db, kind, call.id);
        if (!player) {
            Require(call.createAccount, ACCOUNT_NOT_FOUND, "no account has that id");
            player = CreatePlayer(db);
            Keep(db, *player, kind, call.id);
        }
        return Admit(db, *player);
    });
}

backend::SignedIn Accounts::SignIn(const backend::SignInWithUserName& call) {
    return SignIn(call, PasswordByUserName, INVALID_USER_NAME_OR_PASSWORD);
}

backend::SignedIn Accounts::SignIn(const backend::SignInWithEmail& call) {
    return SignIn(call, PasswordByEmail, INVALID_EMAIL_OR_PASSWORD);
}

backend::SignedIn Accounts::SignIn(const backend::PasswordSignIn& call, PasswordLookup lookup,
                                   BACKEND_ERROR whenWrong) {
    const PasswordRecord record = _store.Transact([&](Transaction& db) {
        const std::optional<PasswordRecord> found = lookup(db, call.login);
        Require(found.has_value(), ACCOUNT_NOT_FOUND, "no account has that name");
        CountAttempt(db, *found);
        return *found;
    });
    Require(_vault.PasswordMatches(call.password, record.hash), whenWrong, "the password is wrong");
    return _store.Transact([&](Transaction& db) {
        WritePasswordAttempts(db, record.player, 0, 0);
        return Admit(db, record.player);
    });
}

// An attempt counts before its password is looked at, so that guessing in parallel gains nothing.
void Accounts::CountAttempt(Transaction& db, const PasswordRecord& record) const {
    const int64_t now = _clock().Ticks();
    Require(now >= record.retryAt, TOO_MANY_ATTEMPTS, "too many wrong passwords; try again later");
    WritePasswordAttempts(db, record.player, record.attempts + 1, now + WaitAfter(record.attempts + 1));
}

backend::SignedIn Accounts::Admit(Transaction& db, const std::string& player) const {
    return {player, IssueTicket(db, player, _clock().Ticks() + TICKET_LIFE),
            backend::SignInPayload{DeviceIds(db, player), ReadUserData(db, player),
                                   backend::PlayerProfile{ReadDisplayName(db, player)}}};
}

// The platform id goes before the guest id: it tells the game that the account is linked.
backend::AccountInfo Accounts::DeviceIds(Transaction& db, const std::string& player) const {
    const auto id = [&](CREDENTIAL kind) { return _vault.Unseal(SealedCredential(db, player, kind).value_or("")); };
    const std::optional<std::string> platformId = id(CREDENTIAL::PLATFORM);
    return {platformId ? platformId : id(CREDENTIAL::GUEST), std::nullopt, id(CREDENTIAL::GAME_CENTER)};
}

void Accounts::Keep(Transaction& db, const std::string& player, CREDENTIAL kind, const std::string& secret) const {
    AddCredential(db, player, kind, secret, kind == CREDENTIAL::SOCIAL ? "" : _vault.Seal(secret));
}

std::string Accounts::Player(Transaction& db, std::string_view ticket) const {
    const std::optional<std::string> player = TicketHolder(db, ticket, _clock().Ticks());
    Require(player.has_value(), NOT_SIGNED_IN, "the call needs the ticket of a sign-in");
    return *player;
}

std::string Accounts::ActivePlayer(Transaction& db, std::string_view ticket) const {
    std::string player = Player(db, ticket);
    Require(!IsBanned(db, player), ACCOUNT_BANNED, "the account is banned");
    return player;
}

backend::Done Accounts::AddPassword(std::string_view ticket, const backend::AddPassword& call) {
    // Strangers are turned away before the hash is paid for.
    const std::string player = _store.Transact([&](Transaction& db) { return ActivePlayer(db, ticket); });
    CheckForm(call);
    const std::string hash = _vault.HashPassword(call.password);
    _store.Transact([&](Transaction& db) {
        CheckAvailable(db, player, call);
        WritePassword(db, player, call.userName, call.email, hash);
    });
    return {};
}

backend::Done Accounts::Link(Transaction& db, const std::string& player, CREDENTIAL kind,
                             const std::string& secret) const {
    CheckSecret(kind, secret);
    const std::optional<std::string> owner = CredentialOwner(db, kind, secret);
    // The game remembers a device id only once this is answered, so it must be able to ask again after a lost answer.
    if (owner == player && kind != CREDENTIAL::SOCIAL) return {};
    Require(owner.value_or(player) == player,
            IsCustomId(kind) ? LINKED_IDENTIFIER_ALREADY_CLAIMED : LINKED_ACCOUNT_ALREADY_CLAIMED,
            "another account has that id");
    Require(!SealedCredential(db, player, kind), ACCOUNT_ALREADY_LINKED, "the account has such an id already");
    Keep(db, player, kind, secret);
    return {};
}

}  // namespace brimbo::server
