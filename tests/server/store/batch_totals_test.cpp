// The totals as the jobs of one batch read and add to them; see server/store/batch_totals.h.
#include "server/store/batch_totals.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "base/file.h"
#include "server/store/data_use.h"
#include "server/store/players.h"
#include "server/store/store.h"
#include "support/one_batch.h"

namespace brimbo::server {
namespace {

using namespace std::chrono_literals;
using Job = std::function<void(Transaction&)>;

struct Totals : testing::Test {
    Totals() {
        store.Transact([&](Transaction& db) {
            newcomer = CreatePlayer(db, 0);
            established = CreatePlayer(db, 0);
            db.Run("UPDATE players SET newcomer = 0 WHERE id = ?", established);
        });
    }

    /// As another connection reads it once committed.
    int64_t Committed(const char* total) {
        SQLite::Statement read(outside, "SELECT value FROM totals WHERE name = ?");
        read.bind(1, total);
        read.executeStep();
        return read.getColumn(0).getInt64();
    }

    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "brimbo.db";
    Store store{file};
    SQLite::Database outside{file.string(), SQLite::OPEN_READWRITE};
    std::string newcomer;
    std::string established;
};

// The jobs after the one that failed read the totals without what it had added, and so does the table after.
TEST_F(Totals, AJobThatFailsTakesBackWhatItAddedAndItsBatchMatesKeepTheirs) {
    const int64_t all = Committed("user_data_bytes");
    const int64_t newcomers = Committed("newcomer_data_bytes");
    DataUse read;
    InOneBatch(store, {
                          [&](Transaction& db) { CountDataGrowth(db, newcomer, 100); },
                          [&](Transaction& db) {
                              CountDataGrowth(db, established, 1000);
                              CountDataGrowth(db, newcomer, 10000);
                              throw std::runtime_error("refused");
                          },
                          [&](Transaction& db) {
                              CountDataGrowth(db, established, 7);
                              read = ReadDataUse(db, established);
                          },
                      });
    EXPECT_EQ(Committed("user_data_bytes"), all + 107);
    EXPECT_EQ(Committed("newcomer_data_bytes"), newcomers + 100);
    EXPECT_EQ(read.all, Committed("user_data_bytes"));
    EXPECT_EQ(read.newcomers, Committed("newcomer_data_bytes"));
}

// A job that fails before it wrote needs nothing undone in the database, but what it added in memory is taken back.
TEST_F(Totals, AJobThatFailsBeforeItWroteTakesBackWhatItAdded) {
    const int64_t all = Committed("user_data_bytes");
    InOneBatch(store, {
                          [&](Transaction& db) { CountDataGrowth(db, newcomer, 100); },
                          [&](Transaction& db) {
                              db.ThisBatch().totals.Add(Total::USER_DATA, 1000);
                              throw std::runtime_error("refused");
                          },
                          [&](Transaction& db) { CountDataGrowth(db, established, 7); },
                      });
    EXPECT_EQ(Committed("user_data_bytes"), all + 107);
}

// A statement of a job that writes the table itself, after another job had read it, is kept beside what the others
// added.
TEST_F(Totals, AJobsOwnWriteOfThemAndTheAdditionsOfItsBatchMatesAreAllKept) {
    const int64_t all = Committed("user_data_bytes");
    InOneBatch(store, {
                          [&](Transaction& db) {
                              ReadDataUse(db, newcomer);
                              CountDataGrowth(db, newcomer, 100);
                          },
                          [&](Transaction& db) {
                              db.Run("UPDATE totals SET value = value + 5000 WHERE name = 'user_data_bytes'");
                          },
                          [&](Transaction& db) { CountDataGrowth(db, established, 7); },
                      });
    EXPECT_EQ(Committed("user_data_bytes"), all + 5107);
}

TEST_F(Totals, AChangeFromAnotherConnectionBetweenBatchesIsReadByTheNext) {
    store.Transact([&](Transaction& db) {
        ReadDataUse(db, newcomer);
        CountDataGrowth(db, newcomer, 100);
    });
    const int64_t newcomers = Committed("newcomer_data_bytes");
    outside.exec("UPDATE totals SET value = value + 5000 WHERE name = 'newcomer_data_bytes'");
    const DataUse read = store.Transact([&](Transaction& db) {
        CountDataGrowth(db, newcomer, 7);
        return ReadDataUse(db, newcomer);
    });
    EXPECT_EQ(read.newcomers, newcomers + 5007);
    EXPECT_EQ(Committed("newcomer_data_bytes"), newcomers + 5007);
}

// The batch fails as it writes what its job added, which the next must not write again.
TEST_F(Totals, ABatchThatFailsLeavesNothingOfWhatItAddedToTheNext) {
    store.Transact([](Transaction& db) {
        db.Run(
            "CREATE TRIGGER refuse BEFORE UPDATE ON totals WHEN new.value - old.value = 100 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    });
    const int64_t all = Committed("user_data_bytes");
    EXPECT_THROW(store.Transact([&](Transaction& db) { CountDataGrowth(db, newcomer, 100); }), std::exception);
    EXPECT_EQ(Committed("user_data_bytes"), all);
    store.Transact([&](Transaction& db) { CountDataGrowth(db, newcomer, 7); });
    EXPECT_EQ(Committed("user_data_bytes"), all + 7);
}

}  // namespace
}  // namespace brimbo::server
