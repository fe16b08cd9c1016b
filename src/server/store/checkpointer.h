#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace SQLite {
class Database;
}  // namespace SQLite

namespace brimbo::server {

/// Copies what the write-ahead log holds back into the database, on a thread and a connection of its own, while the
/// writer goes on committing. The log only starts again from its beginning once all of it has been copied with no
/// commit in between, so the writer copies the little that came meanwhile itself, between two batches; its next commit
/// then starts the log afresh and cuts the file back to its bound (journal_size_limit). That stops the writer for three
/// flushes of the disk, so it is done only once the log nears its bound, the copies before it keeping what is left for
/// the writer small. A reader that holds an old view of the database, as a backup does, keeps the log from starting
/// again until it is done.
class Checkpointer {
public:
    /// How many pages the log holds before it is first copied back, eight times SQLite's own default: the pages that
    /// every batch writes again are copied once for many more batches, and the writer stops for the log to start
    /// again an eighth as often. The backend benchmark made a seventh fewer changes a second at 1,000, and a sixth
    /// fewer again at 256; 24,000 gained nothing more.
    static constexpr int PAGES = 8000;
    /// The log holds this many more pages before it is copied again, while it is not yet due to start again.
    static constexpr int ROUND_PAGES = 2400;
    /// Once a copy is done and the log holds this many pages, the writer copies the rest so that it starts again. It
    /// holds a round's commits more by then at the most, which is still below the bound.
    static constexpr int RESTART_PAGES = 12000;
    /// What the file is cut back to once the log starts again, when a reader held it back and it grew past that: twice
    /// what it holds when a copy begins, pages with their headers, so that it is not cut and grown again each time.
    static constexpr int64_t LOG_BYTES = int64_t{2} * PAGES * (4096 + 24);

    /// Takes over the checkpoints of `writer`, which only the thread that calls BetweenBatches uses.
    Checkpointer(const std::filesystem::path& file, sqlite3* writer);
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    /// The writer calls it after each of its transactions.
    void BetweenBatches();

private:
    enum class COPY { NONE, ASKED, DONE };

    static int Committed(void* self, sqlite3* database, const char* name, int pages);
    void Run(const std::stop_token& stop);
    bool AwaitAsked(const std::stop_token& stop);
    void CopyMost();
    void FlushDatabase();
    COPY Ask();
    void AskAgain();
    void CopyTheRest();

    std::unique_ptr<SQLite::Database> _own;
    sqlite3* _writer;
    /// What the log held after the writer's last commit, and when the copy under way or last done was asked for; only
    /// the writer's thread reads and writes them.
    int _logPages = 0;
    int _askedAt = 0;
    std::mutex _mutex;
    std::condition_variable_any _asked;
    COPY _copy = COPY::NONE;
    std::jthread _thread;
};

}  // namespace brimbo::server
