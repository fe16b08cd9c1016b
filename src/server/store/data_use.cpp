#include "server/store/data_use.h"

namespace brimbo::server {

// The totals as the batch sees them (batch_totals.h), and the player's row, which the same job has mostly just written.
DataUse ReadDataUse(Transaction& db, const std::optional<std::string>& player) {
    BatchTotals& totals = db.ThisBatch().totals;
    DataUse use{totals.Value(db, Total::USER_DATA), totals.Value(db, Total::NEWCOMER_DATA)};
    if (!player) return use;
    const Row row = db.Query("SELECT data_bytes, newcomer, answers_kept FROM players WHERE id = ?", *player).at(0);
    use.player = row.Long(0);
    use.newcomer = row.Long(1) != 0;
    use.answers = row.Long(2);
    return use;
}

// The newcomers' total counts the bytes only while the player is one; the maker's scope is no player and counts
// nothing. The totals are added to in memory and written once for the batch.
void CountDataGrowth(Transaction& db, const std::string& player, int64_t growth, int64_t answers) {
    if (db.Run("UPDATE players SET data_bytes = data_bytes + ?, answers_kept = answers_kept + ? "
               "WHERE id = ? AND noted(newcomer)",
               growth, answers, player) == 0) {
        return;
    }
    BatchTotals& totals = db.ThisBatch().totals;
    totals.Add(Total::USER_DATA, growth);
    if (db.Noted() != 0) totals.Add(Total::NEWCOMER_DATA, growth);
}

// Most saves find nobody due: that costs one look along the index a batch, and no write.
void GraduateNewcomers(Transaction& db, int64_t madeBefore, int count) {
    OldestLook& look = db.ThisBatch().oldestNewcomer;
    const std::optional<int64_t> oldest = look.Oldest([&] { return OldestNewcomer(db); });
    if (!oldest || *oldest >= madeBefore) return;
    const std::vector<Row> graduates = db.Query(
        "UPDATE players SET newcomer = 0 WHERE id IN (SELECT id FROM players WHERE newcomer = 1 AND created_at < ? "
        "ORDER BY created_at LIMIT ?) RETURNING data_bytes",
        madeBefore, count);
    look.Forget();
    int64_t bytes = 0;
    for (const Row& row : graduates) bytes += row.Long(0);
    db.ThisBatch().totals.Add(Total::NEWCOMER_DATA, -bytes);
}

std::optional<int64_t> OldestNewcomer(Transaction& db) {
    const std::vector<Row> rows =
        db.Query("SELECT created_at FROM players WHERE newcomer = 1 ORDER BY created_at LIMIT 1");
    if (rows.empty()) return std::nullopt;
    return rows[0].Long(0);
}

}  // namespace brimbo::server
