/*
 * Keeps what was read apart from what the batch added: reading sums the two, writing sends only
 * the additions.
 */
#include "server/store/batch_totals.h"

#include "server/store/transaction.h"

namespace brimbo::server {

int64_t BatchTotals::Value(Transaction& db, Total total) {
    if (!_read) {
        // The columns must stand in the order of `Total`, whose values index both arrays.
        const Row row = db.Query(
                              "SELECT (SELECT value FROM totals WHERE name = 'user_data_bytes'), "
                              "(SELECT value FROM totals WHERE name = 'newcomer_data_bytes')")
                            .at(0);
        _read = {row.Long(0), row.Long(1)};
    }
    // With 1,000 read and 50 added, a job sees 1,050.
    return (*_read)[Index(total)] + _added[Index(total)];
}

void BatchTotals::Undo(const Added& mark) {
    _added = mark;
    _read.reset();
}

// Most batches change both.
void BatchTotals::Write(Transaction& db) {
    if (_added != Added{}) {
        db.Run(
            "UPDATE totals SET value = value + iif(name = 'user_data_bytes', ?1, ?2) "
            "WHERE name IN ('user_data_bytes', 'newcomer_data_bytes')",
            _added[Index(Total::USER_DATA)], _added[Index(Total::NEWCOMER_DATA)]);
    }
    // Cleared additions cannot be written twice.
    Forget();
}

void BatchTotals::Forget() {
    _read.reset();
    _added = {};
}

}  // namespace brimbo::server
