#include "server/store/operations.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>

#include "server/store/data_use.h"

namespace brimbo::server {
namespace {

// Enough of a scope's oldest answers, read at once, for the sixteenth of its bound that a call past it forgets.
constexpr int64_t AT_ONCE = 64;

int64_t KeptIn(Transaction& db, const std::string& scope) {
    const std::vector<Row> rows = db.Query("SELECT answers_kept FROM players WHERE id = ?", scope);
    return rows.empty() ? 0 : rows[0].Long(0);
}

// Takes what the deleted answers (scope, bytes) took out of their players' data use.
void CountForgotten(Transaction& db, const std::vector<Row>& forgotten) {
    std::map<std::string, std::pair<int64_t, int64_t>> byScope;
    for (const Row& row : forgotten) {
        auto& [bytes, answers] = byScope[row.Text(0)];
        bytes += row.Long(1);
        ++answers;
    }
    for (const auto& [scope, use] : byScope) CountDataGrowth(db, scope, -use.first, -use.second);
}

std::optional<int64_t> FirstMade(Transaction& db) {
    const std::vector<Row> first = db.Query("SELECT made_at FROM operations ORDER BY rowid LIMIT 1");
    return first.empty() ? std::nullopt : std::optional(first[0].Long(0));
}

// The oldest of all scopes come first in the order of their rowids. Most calls find none due, for one look at the
// first row a batch.
void ForgetOld(Transaction& db, const Forgetting& forgetting) {
    OldestLook& look = db.ThisBatch().oldestAnswer;
    const std::optional<int64_t> first = look.Oldest([&] { return FirstMade(db); });
    if (!first || *first >= forgetting.before) return;
    CountForgotten(db, db.Query("DELETE FROM operations WHERE rowid IN "
                                "(SELECT rowid FROM operations ORDER BY rowid LIMIT ?) AND made_at < ? "
                                "RETURNING scope, bytes",
                                forgetting.count, forgetting.before));
    look.Forget();
}

// Rowids as a JSON array, which json_each() reads back as rows.
std::string ListOf(std::span<const int64_t> rowids) {
    std::string list = "[";
    for (const int64_t rowid : rowids) list += (list.size() > 1 ? "," : "") + std::to_string(rowid);
    return list + "]";
}

// A scope's oldest `count` answers, the oldest first. Its rowids are read along the key by scope and id, which holds
// them, and the smallest picked out here: SQLite's sort of them all took some times longer.
std::vector<int64_t> OldestAnswers(Transaction& db, const std::string& scope, int64_t count) {
    std::vector<int64_t> rowids = db.Numbers("SELECT rowid FROM operations WHERE scope = ?", scope);
    const auto oldest = rowids.begin() + std::clamp<ptrdiff_t>(count, 0, std::ssize(rowids));
    std::nth_element(rowids.begin(), oldest, rowids.end());
    rowids.erase(oldest, rowids.end());
    std::sort(rowids.begin(), rowids.end());
    return rowids;
}

// Where to stop forgetting: the oldest answers that make up the bytes, and what they make up.
struct Cut {
    std::vector<int64_t> rowids;
    int64_t bytes = 0;
};

// Each size is read alone, as only the first few are needed of those read.
Cut CutFor(Transaction& db, const std::vector<int64_t>& oldest, int64_t bytes) {
    Cut cut;
    for (auto rowid = oldest.begin(); rowid != oldest.end() && cut.bytes < bytes; ++rowid) {
        const std::vector<int64_t> size = db.Numbers("SELECT bytes FROM operations WHERE rowid = ?", *rowid);
        cut.rowids.push_back(*rowid);
        cut.bytes += size.empty() ? 0 : size[0];
    }
    return cut;
}

// Forgets the answers of the cut and counts them in the scope's data use.
void Forget(Transaction& db, const std::string& scope, const Cut& cut) {
    db.Run("DELETE FROM operations WHERE rowid IN (SELECT value FROM json_each(?))", ListOf(cut.rowids));
    CountDataGrowth(db, scope, -cut.bytes, -std::ssize(cut.rowids));
}

}  // namespace

std::optional<StoredAnswer> ReadOperation(Transaction& db, const std::string& scope, const std::string& id) {
    const auto rows = db.Query("SELECT digest, answer FROM operations WHERE scope = ? AND id = ?", scope, id);
    if (rows.empty()) return std::nullopt;
    return StoredAnswer{rows[0].Text(0), rows[0].Text(1)};
}

void WriteOperation(Transaction& db, const OperationKey& key, const StoredAnswer& stored, int64_t now,
                    const Forgetting& forgetting) {
    ForgetOld(db, forgetting);
    const auto bytes =
        static_cast<int64_t>(key.scope.size() + key.id.size() + stored.digest.size() + stored.answer.size());
    db.Run("INSERT INTO operations (scope, id, digest, answer, made_at, bytes) VALUES (?, ?, ?, ?, ?, ?)", key.scope,
           key.id, stored.digest, stored.answer, now, bytes);
    CountDataGrowth(db, key.scope, bytes, 1);
}

// A rowid is one past the largest there is, so the rowids of a scope tell the order in which its ids came; the key by
// scope and id, which finds an id, holds them too, and no other index need be written for each id.
void ForgetIdsBeyond(Transaction& db, const std::string& scope, int64_t kept, int64_t most) {
    if (kept <= most) return;
    const std::vector<int64_t> oldest = OldestAnswers(db, scope, kept - most + most / 16);
    Forget(db, scope, CutFor(db, oldest, std::numeric_limits<int64_t>::max()));
}

// The oldest are read a few at a time, as a call at its bound forgets about one answer, and forgotten and counted
// with one statement each.
int64_t ForgetOldestAnswers(Transaction& db, const std::string& scope, int64_t bytes, int64_t keep) {
    int64_t left = bytes;
    for (int64_t forgettable = KeptIn(db, scope) - keep; left > 0 && forgettable > 0;) {
        const Cut cut = CutFor(db, OldestAnswers(db, scope, std::min(AT_ONCE, forgettable)), left);
        if (cut.rowids.empty()) break;
        Forget(db, scope, cut);
        forgettable -= std::ssize(cut.rowids);
        left -= cut.bytes;
    }
    return bytes - left;
}

}  // namespace brimbo::server
