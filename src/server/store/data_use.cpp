#include "server/store/data_use.h"

namespace brimbo::server {
namespace {

int64_t Total(Transaction& db, const char* name) {
    return db.Query("SELECT value FROM totals WHERE name = ?", std::string(name)).at(0).Long(0);
}

void AddToTotal(Transaction& db, const char* name, int64_t bytes) {
    db.Run("UPDATE totals SET value = value + ? WHERE name = ?", bytes, std::string(name));
}

}  // namespace

// One statement, as every call that keeps an answer reads this.
DataUse ReadDataUse(Transaction& db, const std::optional<std::string>& player) {
    if (!player) return {Total(db, "user_data_bytes"), Total(db, "newcomer_data_bytes")};
    const Row row = db.Query(
                          "SELECT (SELECT value FROM totals WHERE name = 'user_data_bytes'), "
                          "(SELECT value FROM totals WHERE name = 'newcomer_data_bytes'), data_bytes, newcomer, "
                          "answers_kept FROM players WHERE id = ?",
                          *player)
                        .at(0);
    return {row.Long(0), row.Long(1), row.Long(2), row.Long(3) != 0, row.Long(4)};
}

// The newcomers' total counts the bytes only while the player is one; the maker's scope is no player and counts
// nothing. Neither statement returns a row, which would cost about as much again.
void CountDataGrowth(Transaction& db, const std::string& player, int64_t growth, int64_t answers) {
    if (db.Run("UPDATE players SET data_bytes = data_bytes + ?, answers_kept = answers_kept + ? WHERE id = ?", growth,
               answers, player) == 0) {
        return;
    }
    // A walk over the few totals costs less than finding two of them by name.
    db.Run(
        "UPDATE totals SET value = value + ?1 * iif(name = 'user_data_bytes', 1, "
        "iif(name = 'newcomer_data_bytes', (SELECT newcomer FROM players WHERE id = ?2), 0))",
        growth, player);
}

// Most saves find nobody due: that costs one look along the index, and no write.
void GraduateNewcomers(Transaction& db, int64_t madeBefore, int count) {
    const std::optional<int64_t> oldest = OldestNewcomer(db);
    if (!oldest || *oldest >= madeBefore) return;
    const std::vector<Row> graduates = db.Query(
        "UPDATE players SET newcomer = 0 WHERE id IN (SELECT id FROM players WHERE newcomer = 1 AND created_at < ? "
        "ORDER BY created_at LIMIT ?) RETURNING data_bytes",
        madeBefore, count);
    int64_t bytes = 0;
    for (const Row& row : graduates) bytes += row.Long(0);
    AddToTotal(db, "newcomer_data_bytes", -bytes);
}

std::optional<int64_t> OldestNewcomer(Transaction& db) {
    const std::vector<Row> rows =
        db.Query("SELECT created_at FROM players WHERE newcomer = 1 ORDER BY created_at LIMIT 1");
    if (rows.empty()) return std::nullopt;
    return rows[0].Long(0);
}

}  // namespace brimbo::server
