#include "server/backend/accounts.h"

#include <re2/re2.h>

#include "base/text.h"
#include "protocol/cipher/secrets.h"
#include "server/backend/data_room.h"
#include "server/backend/refusal.h"
#include "server/store/players.h"

namespace brimbo::server {
namespace {

using enum BACKEND_ERROR;

constexpr size_t DUMMY_PASSWORD_DIGITS = 32;

int64_t SecondsUp(int64_t ticks) {
    return (ticks + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND;
}

// Refuses with the time after which the key has a token again.
void TakeToken(TokenBuckets& buckets, const std::string& key, int64_t now, const char* refusal,
               BACKEND_ERROR code = TOO_MANY_ATTEMPTS) {
    if (!buckets.Take(key, now)) throw Refusal(code, refusal, SecondsUp(buckets.Wait(key, now)));
}

bool IsCustomId(CREDENTIAL kind) {
    return kind == CREDENTIAL::GUEST || kind == CREDENTIAL::PLATFORM;
}

void CheckSecret(CREDENTIAL kind, const std::string& secret, const BackendLimits& limits) {
    Require(!secret.empty() && secret.size() <= limits.secretBytes,
            IsCustomId(kind) ? INVALID_REQUEST : INVALID_PLATFORM_TICKET, "the id is empty or too long");
}

void CheckForm(const backend::AddPassword& call, const BackendLimits& limits) {
    static const RE2 EMAIL(R"([^@\s\pC]+@[^@\s\pC]+\.[^@\s\pC.]+)");
    // The length is checked apart: twenty copies of so wide a class are more than RE2's fast matcher can hold.
    static const RE2 USER_NAME(R"([\pL\pN_.-]+)");
    Require(call.email.size() <= limits.emailBytes && RE2::FullMatch(call.email, EMAIL), INVALID_EMAIL_ADDRESS,
            "that is no e-mail address");
    Require(limits.userNameLength.Admits(call.userName) && RE2::FullMatch(call.userName, USER_NAME), INVALID_USER_NAME,
            "a user name has too few or too many letters or digits");
    Require(limits.passwordLength.Admits(call.password), INVALID_PASSWORD, "a password is too short or too long");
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

Accounts::Accounts(Store& store, const std::string& vaultKey, ServerClock clock, const BackendLimits& limits)
    : _store(store),
      _limits(limits),
      _vault(vaultKey, limits.hashing),
      _clock(std::move(clock)),
      _cookies(vaultKey),
      _newAccounts(limits.newAccounts, limits.keysPerTable),
      _guessesFromHere(limits.guessesFromOneAddress, limits.keysPerTable),
      _guesses(limits.guessesFromAnywhere, limits.keysPerTable),
      _guessesOnDevice(limits.guessesOnDevice, limits.keysPerTable),
      _dummyHash(_vault.HashPassword(SecureRandomHex(DUMMY_PASSWORD_DIGITS))) {}

backend::SignedIn Accounts::SignIn(CREDENTIAL kind, const backend::SecretSignIn& call, uint32_t address) {
    CheckSecret(kind, call.id, _limits);
    if (call.createAccount) _store.Transact([&](Transaction& db) { GraduateDue(db, _limits, _clock().Ticks()); });
    // The work may run again with its batch; the address pays for one account however often it does.
    bool counted = false;
    return _store.Transact([&](Transaction& db) {
        std::optional<std::string> player = CredentialOwner(db, kind, call.id);
        if (!player) {
            Require(call.createAccount, ACCOUNT_NOT_FOUND, "no account has that id");
            const int64_t now = _clock().Ticks();
            // Refused here, the player is told before anything is made that could not be saved.
            RequireRoomForNewcomer(db, _limits, now);
            if (!counted) {
                TakeToken(_newAccounts, std::to_string(address), now,
                          "too many new accounts from this address; try again later", TOO_MANY_NEW_ACCOUNTS);
                counted = true;
            }
            player = CreatePlayer(db, now);
            Keep(db, *player, kind, call.id);
        }
        return Admit(db, *player);
    });
}

backend::SignedIn Accounts::SignIn(const backend::SignInWithUserName& call, uint32_t address) {
    return SignIn(call, address, PasswordByUserName, INVALID_USER_NAME_OR_PASSWORD);
}

backend::SignedIn Accounts::SignIn(const backend::SignInWithEmail& call, uint32_t address) {
    return SignIn(call, address, PasswordByEmail, INVALID_EMAIL_OR_PASSWORD);
}

// A login that no account has is counted, checked and answered like a wrong password, so that neither the limits,
// the answer nor its time tell a stranger which logins exist (OWASP's authentication and error messages).
backend::SignedIn Accounts::SignIn(const backend::PasswordSignIn& call, uint32_t address, PasswordLookup lookup,
                                   BACKEND_ERROR whenWrong) {
    const std::optional<PasswordRecord> record =
        _store.Transact([&](Transaction& db) { return lookup(db, call.login); });
    const Attempt attempt = AttemptOf(call, address, whenWrong, record);
    Count(attempt);
    const bool matches = _vault.PasswordMatches(call.password, record ? record->hash : _dummyHash);
    Require(record && matches, whenWrong, "the login or the password is wrong");
    Forgive(attempt);
    return _store.Transact([&](Transaction& db) { return Admit(db, record->player); });
}

// A login is counted as typed, so that the tries at a user name never tell which e-mail address is of its account.
Accounts::Attempt Accounts::AttemptOf(const backend::PasswordSignIn& call, uint32_t address, BACKEND_ERROR whenWrong,
                                      const std::optional<PasswordRecord>& record) const {
    const std::string login = std::to_string(static_cast<int>(whenWrong)) + ":" + Text::ToLower(call.login);
    std::optional<std::string> device;
    if (record && call.deviceCookie) device = _cookies.Nonce(*call.deviceCookie, record->player);
    return {device, login, login + "@" + std::to_string(address)};
}

// An attempt counts before its password is looked at, so that guessing in parallel gains nothing.
void Accounts::Count(const Attempt& attempt) {
    const int64_t now = _clock().Ticks();
    if (attempt.device) {
        return TakeToken(_guessesOnDevice, *attempt.device, now, "too many wrong passwords on this device");
    }
    TakeToken(_guessesFromHere, attempt.fromHere, now, "too many wrong passwords from this address");
    try {
        TakeToken(_guesses, attempt.login, now, "too many wrong passwords for this login");
    } catch (const Refusal&) {
        _guessesFromHere.GiveBack(attempt.fromHere);
        throw;
    }
}

// A right password resets its device or its address, and costs the login nothing.
void Accounts::Forgive(const Attempt& attempt) {
    if (attempt.device) return _guessesOnDevice.Reset(*attempt.device);
    _guessesFromHere.Reset(attempt.fromHere);
    _guesses.GiveBack(attempt.login);
}

backend::SignedIn Accounts::Admit(Transaction& db, const std::string& player) const {
    return {player, IssueTicket(db, player, {_clock().Ticks() + _limits.ticketTicks, _limits.ticketsPerPlayer}),
            backend::SignInPayload{DeviceIds(db, player), ReadUserData(db, player), ReadDataVersion(db, player),
                                   backend::PlayerProfile{ReadDisplayName(db, player)}},
            _cookies.Issue(player)};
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

TicketHolder Accounts::Holder(Transaction& db, const TicketHash& ticket) const {
    std::optional<TicketHolder> holder = FindTicketHolder(db, ticket, _clock().Ticks());
    Require(holder.has_value(), NOT_SIGNED_IN, "the call needs the ticket of a sign-in");
    return std::move(*holder);
}

std::string Accounts::Player(Transaction& db, const TicketHash& ticket) const {
    return Holder(db, ticket).player;
}

std::string Accounts::ActivePlayer(Transaction& db, const TicketHash& ticket) const {
    TicketHolder holder = Holder(db, ticket);
    Require(!holder.banned, ACCOUNT_BANNED, "the account is banned");
    return std::move(holder.player);
}

backend::Done Accounts::AddPassword(const TicketHash& ticket, const backend::AddPassword& call) {
    // Strangers are turned away before the hash is paid for.
    const std::string player = _store.Transact([&](Transaction& db) { return ActivePlayer(db, ticket); });
    CheckForm(call, _limits);
    const std::string hash = _vault.HashPassword(call.password);
    _store.Transact([&](Transaction& db) {
        CheckAvailable(db, player, call);
        WritePassword(db, player, call.userName, call.email, hash);
    });
    return {};
}

backend::Done Accounts::Link(Transaction& db, const std::string& player, CREDENTIAL kind,
                             const std::string& secret) const {
    CheckSecret(kind, secret, _limits);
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
