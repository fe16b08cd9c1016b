#pragma once

#include "server/store/transaction.h"

// What players' user data takes, keys and values, and the answers kept for their operation ids, in running totals that
// are cheap to read.
namespace brimbo::server {

struct DataUse {
    int64_t all = 0;
    /// Of the players who are newcomers still.
    int64_t newcomers = 0;
    int64_t player = 0;
    bool newcomer = false;
    /// The answers that the player keeps for operation ids.
    int64_t answers = 0;
};

/// The totals, and the player's own when it is given.
DataUse ReadDataUse(Transaction& db, const std::optional<std::string>& player);
/// Adds to the player's use and the totals what its data grew by, of which `answers` is how many more answers it keeps
/// for operation ids (operations.h). A scope that is no player, the maker's, counts nowhere.
void CountDataGrowth(Transaction& db, const std::string& player, int64_t growth, int64_t answers = 0);
/// Makes up to `count` of the newcomers made before `madeBefore` established, oldest first, and takes their data out
/// of the newcomers' total.
void GraduateNewcomers(Transaction& db, int64_t madeBefore, int count);
/// When the oldest newcomer was made; nothing when there is none.
std::optional<int64_t> OldestNewcomer(Transaction& db);

}  // namespace brimbo::server
