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
/// then starts the log afresh and cuts the file back to its bound (journal_size_limit). A reader that holds an old
/// view of the database, as a backup does, keeps the log from starting again until it is done.
class Checkpointer {
public:
    /// How many pages the log holds before it is copied back, as many as SQLite's own default; it holds a few more
    /// by the time the copy is done. Fewer cost the backend benchmark a sixth of its changes a second at 256.
    static constexpr int PAGES = 1000;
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
    COPY Ask();

    std::unique_ptr<SQLite::Database> _own;
    sqlite3* _writer;
    /// What the log held after the writer's last commit; only the writer's thread reads and writes it.
    int _logPages = 0;
    std::mutex _mutex;
    std::condition_variable_any _asked;
    COPY _copy = COPY::NONE;
    std::jthread _thread;
};

}  // namespace brimbo::server
