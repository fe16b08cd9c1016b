#include "server/store/store.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>

#include "server/store/gathering_vfs.h"
#include "server/store/schema.h"

namespace brimbo::server {
namespace {

// How long to wait while an operator's command or a backup holds the file.
constexpr int BUSY_TIMEOUT_MS = 5000;
// The writer's cache of pages, as SQLite counts it (negative: in KiB). SQLite's own 2 MiB holds fewer pages than the
// calls of a busy minute touch, and each that it lacks is read again from the log or the file.
constexpr int CACHE_KIB = 32 * 1024;

// SQLite keeps statistics of its memory that nothing here reads, under a lock that it takes for every allocation. They
// can only be left out before the process's first connection; a process that opened one earlier keeps them.
void LeaveOutMemoryStatistics() {
    static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)once;
}

std::filesystem::path LogOf(const std::filesystem::path& file) {
    return file.string() + "-wal";
}

// A job's savepoint, when its batch needs them, copies the pages that it changes aside until it is released; in memory,
// rather than in a temporary file that each copy is a write to. Nothing there is needed after a crash: the log has what
// was committed. Once the schema is in place, commits leave the log to the flusher, which flushes it before anyone
// hears of them; checkpoints and the log's header after a restart are still flushed by SQLite itself.
std::unique_ptr<SQLite::Database> Open(const std::filesystem::path& file) {
    LeaveOutMemoryStatistics();
    // Only the writer uses the connection, so it goes without a lock of its own on every call.
    auto database = std::make_unique<SQLite::Database>(
        file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX, BUSY_TIMEOUT_MS,
        GatheringVfs());
    database->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY");
    Migrate(*database);
    database->exec("PRAGMA synchronous = NORMAL; PRAGMA cache_size = -" + std::to_string(CACHE_KIB) +
                   "; PRAGMA journal_size_limit = " + std::to_string(Checkpointer::LOG_BYTES));
    return database;
}

// A commit whose log the VFS could not write in full must not be told that it is on disk, nor any after it.
LogFlusher::Flush FlushUnlessAWriteFailed(sqlite3* database) {
    return [failed = LogWriteFailed(database)](int log) {
        if (!failed->load(std::memory_order_acquire)) return fdatasync(log);
        errno = EIO;
        return -1;
    };
}

}  // namespace

Store::Store(const std::filesystem::path& file)
    : _database(Open(file)),
      _transaction(*_database),
      _flusher(LogOf(file), FlushUnlessAWriteFailed(_database->getHandle())),
      _checkpointer(file, _database->getHandle()) {
    _writer = std::jthread([this](const std::stop_token& stop) {
        uint32_t batch = 0;
        for (std::vector<Job*> jobs = TakeJobs(stop, batch); !jobs.empty(); jobs = TakeJobs(stop, batch)) {
            Commit(jobs);
            _flusher.Committed(batch);
            _checkpointer.BetweenBatches();
        }
    });
}

Store::~Store() = default;

void Store::Submit(std::function<void(Transaction&)> work) {
    Job job{std::move(work), nullptr};
    _flusher.Await(Queue(job));
    if (job.failure) std::rethrow_exception(job.failure);
}

uint32_t Store::Queue(Job& job) {
    uint32_t batch = 0;
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(&job);
        batch = _nextBatch;
    }
    _jobsWaiting.notify_one();
    return batch;
}

size_t Store::JobsWaiting() {
    const std::lock_guard lock(_mutex);
    return _jobs.size();
}

std::vector<Store::Job*> Store::TakeJobs(const std::stop_token& stop, uint32_t& batch) {
    std::unique_lock lock(_mutex);
    _jobsWaiting.wait(lock, stop, [this] { return !_jobs.empty(); });
    batch = _nextBatch++;
    return std::exchange(_jobs, {});
}

void Store::Commit(const std::vector<Job*>& jobs) {
    try {
        if (_flusher.Broken()) throw std::runtime_error("the database can no longer keep changes");
        _transaction.Run("BEGIN IMMEDIATE");
        if (!RunTogether(jobs)) RunEachAlone(jobs);
        _transaction.ThisBatch().Write(_transaction);
        _transaction.Run("COMMIT");
    } catch (...) {
        _database->tryExec("ROLLBACK");
        _transaction.ThisBatch().Forget();
        for (Job* job : jobs) job->failure = std::current_exception();
    }
}

// A savepoint copies aside each page that its job changes, which costs a job at least as much as its own statements.
// Most jobs succeed, or fail before they write, and so need none; false when one failed after it wrote.
bool Store::RunTogether(const std::vector<Job*>& jobs) {
    return std::ranges::all_of(jobs, [this](Job* job) { return RunWithoutSavepoint(*job); });
}

// False when the job failed after it wrote, which only a rollback of the whole batch takes back.
bool Store::RunWithoutSavepoint(Job& job) {
    const int64_t writes = _transaction.Writes();
    const Batch::Mark mark = _transaction.ThisBatch().JobStarts();
    try {
        job.work(_transaction);
    } catch (...) {
        if (_transaction.Writes() != writes) return false;
        job.failure = std::current_exception();
        _transaction.ThisBatch().JobFailed(mark);
    }
    RequireTransaction();
    return true;
}

// The batch again from its start, each job in a savepoint of its own, so that the one that failed after it wrote
// takes nothing of the others with it.
void Store::RunEachAlone(const std::vector<Job*>& jobs) {
    _transaction.Run("ROLLBACK");
    _transaction.ThisBatch().Forget();
    _transaction.Run("BEGIN IMMEDIATE");
    for (Job* job : jobs) RunAlone(*job);
}

void Store::RunAlone(Job& job) {
    job.failure = nullptr;
    _transaction.Run("SAVEPOINT job");
    const Batch::Mark mark = _transaction.ThisBatch().JobStarts();
    try {
        job.work(_transaction);
    } catch (...) {
        job.failure = std::current_exception();
        _transaction.Run("ROLLBACK TO job");
        _transaction.ThisBatch().JobFailed(mark);
    }
    _transaction.Run("RELEASE job");
}

// A job that went on after a failure with which SQLite ended the transaction: what follows would each commit on its
// own, unflushed and whatever became of the batch.
void Store::RequireTransaction() const {
    if (!_transaction.InTransaction()) throw std::runtime_error("the batch's transaction ended with a failed job");
}

}  // namespace brimbo::server
