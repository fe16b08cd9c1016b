#include "server/store/operations.h"

namespace brimbo::server {
namespace {

// Two for each one written: the old ones cannot pile up, and no call pays for more than that.
constexpr int64_t FORGET_AT_ONCE = 2;

}  // namespace

std::optional<StoredAnswer> ReadOperation(Transaction& db, const std::string& scope, const std::string& id) {
    const auto rows = db.Query("SELECT digest, answer FROM operations WHERE scope = ? AND id = ?", scope, id);
    if (rows.empty()) return std::nullopt;
    return StoredAnswer{rows[0].Text(0), rows[0].Text(1)};
}

void WriteOperation(Transaction& db, const OperationKey& key, const StoredAnswer& stored, int64_t now,
                    int64_t forgetBefore) {
    db.Run(
        "DELETE FROM operations WHERE rowid IN "
        "(SELECT rowid FROM operations WHERE made_at < ? ORDER BY made_at LIMIT ?)",
        forgetBefore, FORGET_AT_ONCE);
    db.Run("INSERT INTO operations (scope, id, digest, answer, made_at) VALUES (?, ?, ?, ?, ?)", key.scope, key.id,
           stored.digest, stored.answer, now);
    // The count is kept beside them, so that this costs a lookup and not a walk through the scope's ids.
    if (key.kept) {
        db.Run(
            "DELETE FROM operations WHERE rowid IN (SELECT rowid FROM operations WHERE scope = ? ORDER BY made_at, "
            "rowid "
            "LIMIT max(0, (SELECT kept FROM operation_counts WHERE scope = ?) - ?))",
            key.scope, key.scope, *key.kept);
    }
}

}  // namespace brimbo::server
