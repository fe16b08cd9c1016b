#include "server/store/operations.h"

namespace brimbo::server {
namespace {

// Two for each one written: the old ones cannot pile up, and no call pays for more than that.
constexpr int64_t FORGET_AT_ONCE = 2;

// A scope at its bound forgets a sixteenth of it more than it must, so that one write in so many pays for finding its
// oldest rather than each: it still holds no more than its bound, and at least fifteen sixteenths of it.
int64_t Slack(int64_t most) {
    return most / 16;
}

// A rowid is one past the largest there is, so the rowids of a scope tell the order in which its ids came; the key by
// scope and id, which finds an id, holds them too, and no other index need be written for each id.
void Trim(Transaction& db, const std::string& scope, int64_t most) {
    const int64_t kept = db.Query("SELECT kept FROM operation_counts WHERE scope = ?", scope).at(0).Long(0);
    if (kept <= most) return;
    db.Run(
        "DELETE FROM operations WHERE rowid IN (SELECT rowid FROM operations WHERE scope = ? ORDER BY rowid LIMIT ?)",
        scope, kept - most + Slack(most));
}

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
    if (key.kept) Trim(db, key.scope, *key.kept);
}

}  // namespace brimbo::server
