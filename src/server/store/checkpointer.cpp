#include "server/store/checkpointer.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

namespace brimbo::server {
namespace {

// A pass copies what the log held when it began, while more comes in; once what is left is this small, the writer
// copies it.
constexpr int LEFT_FOR_THE_WRITER = 64;
constexpr int MOST_PASSES = 4;
constexpr int BUSY_TIMEOUT_MS = 5000;

// A connection opens the log at its first read, and cannot copy it back before.
std::unique_ptr<SQLite::Database> OpenOwn(const std::filesystem::path& file) {
    auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX,
                                                       BUSY_TIMEOUT_MS);
    database->exec("PRAGMA user_version");
    return database;
}

}  // namespace

Checkpointer::Checkpointer(const std::filesystem::path& file, sqlite3* writer)
    : _own(OpenOwn(file)), _writer(writer), _thread([this](const std::stop_token& stop) { Run(stop); }) {
    sqlite3_wal_hook(_writer, &Committed, this);
}

Checkpointer::~Checkpointer() {
    sqlite3_wal_hook(_writer, nullptr, nullptr);
}

int Checkpointer::Committed(void* self, sqlite3*, const char*, int pages) {
    static_cast<Checkpointer*>(self)->_logPages = pages;
    return SQLITE_OK;
}

void Checkpointer::BetweenBatches() {
    if (_logPages < PAGES || Ask() != COPY::DONE) return;
    if (_logPages >= RESTART_PAGES) {
        CopyTheRest();
    } else if (_logPages >= _askedAt + ROUND_PAGES) {
        AskAgain();
    }
}

// Asks for a copy when none is under way, and tells how the last one stands.
Checkpointer::COPY Checkpointer::Ask() {
    COPY copy = COPY::NONE;
    {
        const std::lock_guard lock(_mutex);
        copy = _copy;
        if (copy == COPY::NONE) _copy = COPY::ASKED;
    }
    if (copy == COPY::NONE) {
        _askedAt = _logPages;
        _asked.notify_one();
    }
    return copy;
}

void Checkpointer::AskAgain() {
    {
        const std::lock_guard lock(_mutex);
        _copy = COPY::ASKED;
    }
    _askedAt = _logPages;
    _asked.notify_one();
}

void Checkpointer::CopyTheRest() {
    sqlite3_wal_checkpoint_v2(_writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    _logPages = 0;
    const std::lock_guard lock(_mutex);
    _copy = COPY::NONE;
}

void Checkpointer::Run(const std::stop_token& stop) {
    while (AwaitAsked(stop)) {
        CopyMost();
        FlushDatabase();
        const std::lock_guard lock(_mutex);
        _copy = COPY::DONE;
    }
}

bool Checkpointer::AwaitAsked(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    return _asked.wait(lock, stop, [this] { return _copy == COPY::ASKED; });
}

// A pass that finds another checkpoint under way, as an operator's command may run, leaves the rest to the next.
void Checkpointer::CopyMost() {
    for (int pass = 0; pass < MOST_PASSES; ++pass) {
        int log = 0;
        int copied = 0;
        if (sqlite3_wal_checkpoint_v2(_own->getHandle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied) !=
                SQLITE_OK ||
            log - copied <= LEFT_FOR_THE_WRITER) {
            return;
        }
    }
}

// SQLite flushes the database only at the end of a copy that reaches the end of the log, which only the writer's does:
// it would flush every page copied here since the last time, on the writer's thread. Flushed here first, it finds only
// the few pages that it copied itself. That flush is SQLite's own and still checks them all: a failure here shows
// again to the writer's descriptor, so the log does not start again over pages that may not be on the disk.
void Checkpointer::FlushDatabase() {
    sqlite3_file* database = nullptr;
    if (sqlite3_file_control(_own->getHandle(), "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&database)) !=
            SQLITE_OK ||
        !database || !database->pMethods) {
        return;
    }
    database->pMethods->xSync(database, SQLITE_SYNC_NORMAL);
}

}  // namespace brimbo::server
