// The write-ahead log is copied back and starts again while the writer goes on; see server/store/checkpointer.h.
#include "server/store/checkpointer.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "base/file.h"
#include "server/store/store.h"

namespace brimbo::server {
namespace {

struct Checkpoints : testing::Test {
    Checkpoints() {
        store.Transact([](Transaction& db) { db.Run("CREATE TABLE notes (id INTEGER PRIMARY KEY, note TEXT)"); });
    }

    int64_t LogBytes() const { return static_cast<int64_t>(std::filesystem::file_size(file.string() + "-wal")); }

    /// About a page each, from callers at once as the backend's workers are, so that the writer never waits.
    void Write(int notes) {
        std::vector<std::jthread> callers;
        callers.reserve(CALLERS);
        for (int caller = 0; caller < CALLERS; ++caller) {
            callers.emplace_back([&] {
                for (int note = 0; note < notes / CALLERS; ++note) {
                    store.Transact([&](Transaction& db) { db.Run("INSERT INTO notes (note) VALUES (?)", NOTE); });
                    for (int64_t seen = largest, now = LogBytes();
                         now > seen && !largest.compare_exchange_weak(seen, now);) {
                    }
                }
            });
        }
    }

    static constexpr int CALLERS = 8;
    const std::string NOTE = std::string(4000, 'x');
    /// Enough pages to fill the log's bound several times over.
    const int MANY = static_cast<int>(4 * Checkpointer::LOG_BYTES / 4096);
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "brimbo.db";
    Store store{file};
    std::atomic<int64_t> largest = 0;
};

TEST_F(Checkpoints, TheLogStartsAgainWhileCommitsNeverStop) {
    Write(MANY);
    EXPECT_LE(largest, Checkpointer::LOG_BYTES);
    EXPECT_EQ(store.Transact([](Transaction& db) { return db.Query("SELECT count(*) FROM notes").at(0).Long(0); }),
              MANY / CALLERS * CALLERS);
}

// As a backup does: while it reads, the log keeps what it might need; once it is done, the file is cut back.
TEST_F(Checkpoints, ALogThatAReaderHeldBackIsCutBackOnceItIsDone) {
    {
        SQLite::Database backup(file.string());
        backup.exec("BEGIN; SELECT count(*) FROM notes");
        Write(MANY);
        EXPECT_GT(LogBytes(), 2 * Checkpointer::LOG_BYTES);
        backup.exec("COMMIT");
    }
    for (int round = 0; round < 20 && LogBytes() > Checkpointer::LOG_BYTES; ++round) Write(Checkpointer::PAGES);
    EXPECT_LE(LogBytes(), Checkpointer::LOG_BYTES);
}

}  // namespace
}  // namespace brimbo::server
