#include "server/store/operations.h"

#include <set>

namespace brimbo::server {
namespace {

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
                    const Forgetting& forgetting) {
    db.Run(
        "DELETE FROM operations WHERE rowid IN "
        "(SELECT rowid FROM operations WHERE made_at < ? ORDER BY made_at LIMIT ?)",
        forgetting.before, forgetting.count);
    const auto bytes =
        static_cast<int64_t>(key.scope.size() + key.id.size() + stored.digest.size() + stored.answer.size());
    db.Run("INSERT INTO operations (scope, id, digest, answer, made_at, bytes) VALUES (?, ?, ?, ?, ?, ?)", key.scope,
           key.id, stored.digest, stored.answer, now, bytes);
    if (key.kept) Trim(db, key.scope, *key.kept);
}

// The oldest are read a few at a time, in the order of their rowids along the key by scope and id, and only those are
// looked up for their size, so that a call at its bound, which forgets about one answer, pays for little more.
void ForgetOldestAnswers(Transaction& db, const std::string& scope, int64_t bytes, int64_t keep) {
    constexpr int64_t AT_ONCE = 16;
    std::set<int64_t> kept;
    for (const Row& row :
         db.Query("SELECT rowid FROM operations WHERE scope = ? ORDER BY rowid DESC LIMIT ?", scope, keep)) {
        kept.insert(row.Long(0));
    }
    for (int64_t left = bytes; left > 0;) {
        const std::vector<Row> oldest = db.Query(
            "SELECT rowid, bytes FROM operations WHERE rowid IN "
            "(SELECT rowid FROM operations WHERE scope = ? ORDER BY rowid LIMIT ?) ORDER BY rowid",
            scope, AT_ONCE);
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
