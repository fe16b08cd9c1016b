#pragma once

#include <optional>
#include <semaphore>
#include <string>

namespace brimbo::server {

/// Keeps secrets out of the database. Safe on any thread.
class Vault {
public:
    /// The key is any secret text, and is stored apart from the database.
    explicit Vault(const std::string& key);

    /// Argon2id: tens of milliseconds on purpose, so never inside a transaction.
    std::string HashPassword(const std::string& password);
    bool PasswordMatches(const std::string& password, const std::string& hash);

    /// A player who signs in with a password on a new device is handed the account's device id, so that the next start
    /// needs no password. A hash cannot give that back; this encrypted copy can.
    std::string Seal(const std::string& secret) const;
    std::optional<std::string> Unseal(const std::string& sealed) const;

private:
    /// Each hash takes 19 MB, so a flood of sign-ins has to queue.
    static constexpr int HASHES_AT_ONCE = 4;

    std::string _key;
    std::counting_semaphore<HASHES_AT_ONCE> _hashSlots{HASHES_AT_ONCE};
};

}  // namespace brimbo::server
