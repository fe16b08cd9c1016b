#include "server/store/operations.h"

#include <set>

namespace brimbo::server {
std::optional<StoredAnswer> ReadOperation(Transaction& db, const std::string& scope, const std::string& id) {
    const auto rows = db.Query("SELECT digest, answer FROM operations WHERE scope = ? AND id = ?", scope, id);
    if (rows.empty()) return std::nullopt;
    return StoredAnswer{rows[0].Text(0), rows[0].Text(1)};
}

void WriteOperation(Transaction& db, const OperationKey& key, const StoredAnswer& stored, int64_t now,
                    const Forgetting& forgetting) {
    db.Run(
        "DELETE FROM operations WHERE rowid IN "
        "(SELECT rowid FROM operations WHERE made_at < ? ORDER BY made_at LIMIT ?)",
        forgetting.before, forgetting.count);
    const auto bytes =
        static_cast<int64_t>(key.scope.size() + key.id.size() + stored.digest.size() + stored.answer.size());
    db.Run("INSERT INTO operations (scope, id, digest, answer, made_at, bytes) VALUES (?, ?, ?, ?, ?, ?)", key.scope,
           key.id, stored.digest, stored.answer, now, bytes);
    // The count is kept beside them, so that this costs a lookup and not a walk through the scope's ids.
    if (key.kept) {
        db.Run(
            "DELETE FROM operations WHERE rowid IN (SELECT rowid FROM operations WHERE scope = ? ORDER BY made_at, "
            "rowid "
            "LIMIT max(0, (SELECT kept FROM operation_counts WHERE scope = ?) - ?))",
            key.scope, key.scope, *key.kept);
    }
}

// The oldest are read a few at a time along the index by scope and age, which gives them in order without a sort, so
// that a call at its bound, which forgets about one answer, pays for no more than that.
void ForgetOldestAnswers(Transaction& db, const std::string& scope, int64_t bytes, int64_t keep) {
    constexpr int64_t AT_ONCE = 16;
    std::set<int64_t> kept;
    for (const Row& row : db.Query("SELECT rowid FROM operations WHERE scope = ? ORDER BY made_at DESC, rowid DESC "
                                   "LIMIT ?",
                                   scope, keep)) {
        kept.insert(row.Long(0));
    }
    for (int64_t left = bytes; left > 0;) {
        const std::vector<Row> oldest = db.Query(
            "SELECT rowid, bytes FROM operations WHERE scope = ? ORDER BY made_at, rowid LIMIT ?", scope, AT_ONCE);
        bool forgot = false;
        for (const Row& row : oldest) {
            if (left <= 0 || kept.contains(row.Long(0))) break;
            db.Run("DELETE FROM operations WHERE rowid = ?", row.Long(0));
            left -= row.Long(1);
            forgot = true;
        }
        if (!forgot) return;
    }
}

}  // namespace brimbo::server
