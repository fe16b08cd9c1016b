/*
 * Stores sign-in secrets, password records and tickets through the caller's transaction. Secrets
 * and tickets are hashed on the way in and again on lookup, so a row is found by comparing hashes.
 * Password hashes come ready made and are stored and handed back unchanged, which leaves checking
 * a password to the caller. A ticket leaves here in plain form once, from IssueTicket; later calls
 * pass it through HashTicket and give the result to FindTicketHolder.
 */
#include "server/store/credentials.h"

#include "protocol/cipher/secrets.h"

namespace brimbo::server {
namespace {

constexpr size_t TICKET_DIGITS = 64;

std::string Hashed(std::string_view secret) {
    return ToHex(Sha256(secret));
}

std::optional<PasswordRecord> FirstPassword(const std::vector<Row>& rows) {
    // Columns are read by position, so both password queries must select player_id first and hash
    // second.
    if (rows.empty()) return std::nullopt;
    return PasswordRecord{rows[0].Text(0), rows[0].Text(1)};
}

}  // namespace

std::optional<std::string> CredentialOwner(Transaction& db, CREDENTIAL kind, const std::string& secret) {
    return db.FirstText("SELECT player_id FROM credentials WHERE kind = ? AND hash = ?", static_cast<int>(kind),
                        Hashed(secret));
}

void AddCredential(Transaction& db, const std::string& player, CREDENTIAL kind, const std::string& secret,
                   const std::string& sealed) {
    db.Run("INSERT INTO credentials (kind, hash, sealed, player_id) VALUES (?, ?, ?, ?)", static_cast<int>(kind),
           Hashed(secret), sealed, player);
}

std::optional<std::string> SealedCredential(Transaction& db, const std::string& player, CREDENTIAL kind) {
    return db.FirstText("SELECT sealed FROM credentials WHERE player_id = ? AND kind = ?", player,
                        static_cast<int>(kind));
}

std::optional<PasswordRecord> PasswordByUserName(Transaction& db, const std::string& userName) {
    return FirstPassword(db.Query("SELECT player_id, hash FROM passwords WHERE user_name = ?", userName));
}

std::optional<PasswordRecord> PasswordByEmail(Transaction& db, const std::string& email) {
    return FirstPassword(db.Query("SELECT player_id, hash FROM passwords WHERE email = ?", email));
}

bool HasPassword(Transaction& db, const std::string& player) {
    return db.Exists("SELECT 1 FROM passwords WHERE player_id = ?", player);
}

void WritePassword(Transaction& db, const std::string& player, const std::string& userName, const std::string& email,
                   const std::string& hash) {
    db.Run("INSERT INTO passwords (player_id, user_name, email, hash) VALUES (?, ?, ?, ?)", player, userName, email,
           hash);
}

std::string IssueTicket(Transaction& db, const std::string& player, const TicketTerms& terms) {
    std::string ticket = SecureRandomHex(TICKET_DIGITS);
    // Goes in before the pruning below, so that the new ticket has the newest rowid and counts
    // among those kept.
    db.Run("INSERT INTO tickets (hash, player_id, expires_at) VALUES (?, ?, ?)", Hashed(ticket), player,
           terms.expiresAt);
    // SQLite takes OFFSET only after LIMIT, and -1 means no limit. With keptPerPlayer 3 and three
    // older tickets, the new one makes four: the newest three are skipped and the oldest is
    // deleted. Expired tickets count too, and a value of 0 would delete the new ticket itself.
    db.Run(
        "DELETE FROM tickets WHERE rowid IN "
        "(SELECT rowid FROM tickets WHERE player_id = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        player, terms.keptPerPlayer);
    return ticket;
}

TicketHash HashTicket(std::string_view ticket) {
    return {Hashed(ticket)};
}

std::optional<TicketHolder> FindTicketHolder(Transaction& db, const TicketHash& ticket, int64_t now) {
    // A ticket whose expires_at equals `now` is already over. The ban is read from the player's
    // row on each call, so it applies to tickets issued before it.
    const std::vector<Row> rows = db.Query(
        "SELECT player_id, banned FROM tickets JOIN players ON players.id = tickets.player_id "
        "WHERE hash = ? AND expires_at > ?",
        ticket.hex, now);
    if (rows.empty()) return std::nullopt;
    return TicketHolder{rows[0].Text(0), rows[0].Long(1) != 0};
}

}  // namespace brimbo::server
