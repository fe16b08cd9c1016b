#pragma once

#include <optional>

#include "server/store/transaction.h"

// How players prove who they are. Secrets and tickets go in as they are and are stored and found by their SHA-256,
// which is enough for long random values. Times are ticks.
namespace brimbo::server {

/// An account holds at most one of each. The numbers are stored.
enum class CREDENTIAL { GUEST = 0, PLATFORM = 1, GAME_CENTER = 2, SOCIAL = 3 };

std::optional<std::string> CredentialOwner(Transaction& db, CREDENTIAL kind, const std::string& secret);

/// `sealed` is an encrypted copy of the secret, or empty when it never has to be handed back.
void AddCredential(Transaction& db, const std::string& player, CREDENTIAL kind, const std::string& secret,
                   const std::string& sealed);

/// Nothing when the player has no credential of that kind.
std::optional<std::string> SealedCredential(Transaction& db, const std::string& player, CREDENTIAL kind);

struct PasswordRecord {
    std::string player;
    std::string hash;
};

/// Both ignore letter case.
std::optional<PasswordRecord> PasswordByUserName(Transaction& db, const std::string& userName);
std::optional<PasswordRecord> PasswordByEmail(Transaction& db, const std::string& email);

bool HasPassword(Transaction& db, const std::string& player);
void WritePassword(Transaction& db, const std::string& player, const std::string& userName, const std::string& email,
                   const std::string& hash);

struct TicketTerms {
    int64_t expiresAt;
    int keptPerPlayer;  ///< the player's latest this many are kept, the older forgotten
};

/// Returns a new ticket.
std::string IssueTicket(Transaction& db, const std::string& player, const TicketTerms& terms);

/// A ticket as it is stored, hashed: the hash is worked out before the writer is asked for the holder.
struct TicketHash {
    std::string hex;
};

TicketHash HashTicket(std::string_view ticket);

struct TicketHolder {
    std::string player;
    bool banned = false;
};

/// Whose live ticket this is, and whether they are banned, which every call after a sign-in asks.
std::optional<TicketHolder> FindTicketHolder(Transaction& db, const TicketHash& ticket, int64_t now);

}  // namespace brimbo::server
