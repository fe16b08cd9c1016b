#pragma once

#include "server/store/batch_totals.h"
#include "server/store/oldest_look.h"

namespace brimbo::server {

/// What the jobs of the batch under way have read and added up, kept in memory until its end, where the store writes
/// it or forgets it.
struct Batch {
    BatchTotals totals;
    /// When the oldest newcomer was made (data_use.h).
    OldestLook oldestNewcomer;
    /// When the oldest answer kept for an operation id was (operations.h).
    OldestLook oldestAnswer;

    using Mark = BatchTotals::Added;

    Mark JobStarts() const { return totals.Marked(); }
    /// Takes back what the job added, after its savepoint was rolled back.
    void JobFailed(const Mark& mark) {
        totals.Undo(mark);
        ForgetLooks();
    }
    /// Before the batch's commit.
    void Write(Transaction& db) {
        totals.Write(db);
        ForgetLooks();
    }
    /// When the batch was rolled back.
    void Forget() {
        totals.Forget();
        ForgetLooks();
    }

private:
    void ForgetLooks() {
        oldestNewcomer.Forget();
        oldestAnswer.Forget();
    }
};

}  // namespace brimbo::server
