#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/backend/backend_limits.h"

namespace brimbo::server {

/// Keeps secrets out of the database. Safe on any thread.
class Vault {
public:
    /// The key is any secret text, and is stored apart from the database.
    Vault(const std::string& key, const PasswordHashing& hashing);

    /// Argon2id: tens of milliseconds on purpose, so never inside a transaction.
    std::string HashPassword(const std::string& password);
    bool PasswordMatches(const std::string& password, const std::string& hash);

    /// A player who signs in with a password on a new device is handed the account's device id, so that the next start
    /// needs no password. A hash cannot give that back; this encrypted copy can.
    std::string Seal(const std::string& secret) const;
    std::optional<std::string> Unseal(const std::string& sealed) const;

private:
    /// The slots are dealt out in turn. They are no std::counting_semaphore because g++ 12's can miss a release under
    /// contention, and leave a sign-in asleep for good.
    std::mutex& NextHashSlot() { return _hashSlots[_hashCount++ % _hashSlots.size()]; }

    std::string _key;
    PasswordHashing _hashing;
    std::vector<std::mutex> _hashSlots;
    std::atomic<size_t> _hashCount = 0;
};

}  // namespace brimbo::server
