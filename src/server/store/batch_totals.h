#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace brimbo::server {

class Transaction;

/// The rows of `totals` that the calls read and add to.
enum class Total { USER_DATA, NEWCOMER_DATA };

/// The totals as the jobs of one batch see them: read from the table once, when a job first asks, and added to in
/// memory. At the batch's end the additions are written as additions, so that whatever else changed the table in the
/// batch is kept; the next batch reads the table again, and so sees what another process changed in between. A
/// statement that writes the table itself is kept too, but the batch's later jobs may not read it until the next.
class BatchTotals {
public:
    using Added = std::array<int64_t, 2>;

    int64_t Value(Transaction& db, Total total);
    void Add(Total total, int64_t amount) { _added[Index(total)] += amount; }

    /// What has been added so far, for a job that fails to go back to.
    Added Marked() const { return _added; }
    /// Back to `mark`, reading the table again, as a job that failed may have written it before its savepoint was
    /// rolled back.
    void Undo(const Added& mark);
    /// Writes the additions, and forgets what was read.
    void Write(Transaction& db);
    void Forget();

private:
    static size_t Index(Total total) { return static_cast<size_t>(total); }

    std::optional<std::array<int64_t, 2>> _read;
    Added _added{};
};

}  // namespace brimbo::server
