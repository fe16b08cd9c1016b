/*
 * Keeps and looks up a player's row, skins and user data by SQL on the caller's transaction, so
 * that the changes of one job are committed or rolled back together. Single values are read with
 * at(0) and need a player that exists, while an UPDATE for an unknown id changes nothing and
 * reports nothing. Writes of the wallet and of skins also raise books_version, and writes of user
 * data report their growth to the counts of data use.
 */
#include "server/store/players.h"

#include "base/text.h"
#include "protocol/backend/display_name.h"
#include "protocol/cipher/secrets.h"
#include "server/store/data_use.h"

namespace brimbo::server {
namespace {

// The columns must come as skin_id, level, cards, as both SELECTs on skins name them.
OwnedSkin SkinOf(const Row& row) {
    return {row.Text(0), row.Int(1), row.Int(2)};
}

}  // namespace

std::string CreatePlayer(Transaction& db, int64_t now) {
    std::string id = Text::ToUpper(SecureRandomHex(backend::PLAYER_CODE_DIGITS));
    // The id is the primary key, so a repeated one fails the insert. The columns not named take
    // their defaults: no coins or gems, versions at 0, and a NULL display name.
    db.Run("INSERT INTO players (id, created_at, newcomer) VALUES (?, ?, 1)", id, now);
    return id;
}

bool PlayerExists(Transaction& db, const std::string& player) {
    return db.Exists("SELECT 1 FROM players WHERE id = ?", player);
}

std::vector<std::string> AllPlayers(Transaction& db) {
    std::vector<std::string> players;
    for (const Row& row : db.Query("SELECT id FROM players")) players.push_back(row.Text(0));
    return players;
}

std::vector<NamedPlayer> PlayersNamed(Transaction& db, const std::string& name) {
    std::vector<NamedPlayer> players;
    for (const Row& row : db.Query("SELECT id, display_name FROM players WHERE display_fold = ? ORDER BY id",
                                   backend::FoldDisplayName(name))) {
        players.push_back({row.Text(0), row.Text(1)});
    }
    return players;
}

bool IsNameTaken(Transaction& db, const std::string& player, const std::string& name) {
    // Players without a name have NULL in both forms and match nothing. Neither form is unique in
    // the schema, so the check belongs in the same transaction as the write that relies on it.
    return db.Exists("SELECT 1 FROM players WHERE id != ? AND (display_fold = ? OR display_skeleton = ?)", player,
                     backend::FoldDisplayName(name), backend::SkeletonOfDisplayName(name));
}

std::string ReadDisplayName(Transaction& db, const std::string& player) {
    return db.Query("SELECT coalesce(display_name, '') FROM players WHERE id = ?", player).at(0).Text(0);
}

int64_t ReadCreatedAt(Transaction& db, const std::string& player) {
    // Accounts from before the column was added have 0 here.
    return db.Query("SELECT created_at FROM players WHERE id = ?", player).at(0).Long(0);
}

void WriteCreatedAt(Transaction& db, const std::string& player, int64_t ticks) {
    db.Run("UPDATE players SET created_at = ? WHERE id = ?", ticks, player);
}

void WriteDisplayName(Transaction& db, const std::string& player, const std::string& name) {
    // IS NOT also holds against NULL, where <> would not, so a player's first name is stored.
    db.Run(
        "UPDATE players SET display_name = ?, display_fold = ?, display_skeleton = ? "
        "WHERE id = ? AND display_name IS NOT ?",
        name, backend::FoldDisplayName(name), backend::SkeletonOfDisplayName(name), player, name);
}

bool IsBanned(Transaction& db, const std::string& player) {
    return db.Exists("SELECT 1 FROM players WHERE id = ? AND banned", player);
}

void WriteBanned(Transaction& db, const std::string& player, bool banned) {
    db.Run("UPDATE players SET banned = ? WHERE id = ?", banned ? 1 : 0, player);
}

Wallet ReadWallet(Transaction& db, const std::string& player) {
    const Row row = db.Query("SELECT coins, gems FROM players WHERE id = ?", player).at(0);
    return {row.Int(0), row.Int(1)};
}

void WriteWallet(Transaction& db, const std::string& player, Wallet wallet) {
    // Takes new totals, not differences. With 100 coins, 5 gems and version 7, writing 90 and 5
    // makes version 8, while writing 100 and 5 again matches no row and leaves 7. A negative total
    // fails the column's CHECK.
    db.Run(
        "UPDATE players SET coins = ?, gems = ?, books_version = books_version + 1 "
        "WHERE id = ? AND (coins <> ? OR gems <> ?)",
        wallet.coins, wallet.gems, player, wallet.coins, wallet.gems);
}

std::vector<OwnedSkin> ReadSkins(Transaction& db, const std::string& player) {
    std::vector<OwnedSkin> skins;
    for (const Row& row :
         db.Query("SELECT skin_id, level, cards FROM skins WHERE player_id = ? ORDER BY rowid", player)) {
        skins.push_back(SkinOf(row));
    }
    return skins;
}

std::optional<OwnedSkin> ReadSkin(Transaction& db, const std::string& player, const std::string& skinId) {
    const auto rows =
        db.Query("SELECT skin_id, level, cards FROM skins WHERE player_id = ? AND skin_id = ?", player, skinId);
    return rows.empty() ? std::nullopt : std::optional(SkinOf(rows[0]));
}

void WriteSkin(Transaction& db, const std::string& player, const OwnedSkin& skin) {
    // The upsert keeps the rowid of a skin already owned, and with it the skin's place in
    // ReadSkins; a REPLACE would give it a new one.
    db.Run(
        "INSERT INTO skins (player_id, skin_id, level, cards) VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET level = excluded.level, cards = excluded.cards",
        player, skin.id, skin.level, skin.cards);
    db.Run("UPDATE players SET books_version = books_version + 1 WHERE id = ?", player);
}

int64_t ReadBooksVersion(Transaction& db, const std::string& player) {
    return db.Query("SELECT books_version FROM players WHERE id = ?", player).at(0).Long(0);
}

TextMap ReadUserData(Transaction& db, const std::string& player) {
    TextMap data;
    for (const Row& row : db.Query("SELECT key, value FROM user_data WHERE player_id = ?", player)) {
        data[row.Text(0)] = row.Text(1);
    }
    return data;
}

std::optional<int64_t> WriteUserData(Transaction& db, const std::string& player, const std::string& key,
                                     const std::string& value) {
    const auto old = db.FirstText("SELECT value FROM user_data WHERE player_id = ? AND key = ?", player, key);
    // A missing key differs even from an empty value, so that is still written.
    if (old == value) return std::nullopt;
    const auto size = static_cast<int64_t>(value.size());
    // Counts bytes, the key's only when it is new: a key of 4 with a value of 10 grows by 14, and
    // a value of 3 in its place by -7. A changed value of equal length returns 0, not nothing. The
    // sizes are made signed first, as an unsigned difference would wrap.
    const int64_t growth = old ? size - static_cast<int64_t>(old->size()) : static_cast<int64_t>(key.size()) + size;
    db.Run("INSERT OR REPLACE INTO user_data (player_id, key, value) VALUES (?, ?, ?)", player, key, value);
    CountDataGrowth(db, player, growth);
    return growth;
}

int64_t ReadDataVersion(Transaction& db, const std::string& player) {
    return db.Query("SELECT data_version FROM players WHERE id = ?", player).at(0).Long(0);
}

// WriteUserData leaves this version alone; it changes only when a caller sets it here.
void WriteDataVersion(Transaction& db, const std::string& player, int64_t version) {
    db.Run("UPDATE players SET data_version = ? WHERE id = ?", version, player);
}

int CountUserData(Transaction& db, const std::string& player) {
    // An aggregate without GROUP BY gives one row even when nothing matches, so a player without
    // data counts 0.
    return db.Query("SELECT count(*) FROM user_data WHERE player_id = ?", player).at(0).Int(0);
}

}  // namespace brimbo::server
