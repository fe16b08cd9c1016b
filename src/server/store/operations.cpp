#include "server/store/operations.h"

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

void ForgetOldestAnswers(Transaction& db, const std::string& scope, int64_t bytes, int64_t keep) {
    db.Run(
        "DELETE FROM operations WHERE rowid IN (SELECT rowid FROM ("
        "SELECT rowid, sum(bytes) OVER oldest - bytes AS before, row_number() OVER newest AS place FROM ("
        "SELECT rowid, made_at, bytes FROM operations WHERE scope = ?) "
        "WINDOW oldest AS (ORDER BY made_at, rowid), newest AS (ORDER BY made_at DESC, rowid DESC)) "
        "WHERE before < ? AND place > ?)",
        scope, bytes, keep);
}

}  // namespace brimbo::server
