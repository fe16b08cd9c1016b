#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "server/store/checkpointer.h"
#include "server/store/log_flusher.h"
#include "server/store/transaction.h"

namespace brimbo::server {

/// The server's SQLite database. Work from any thread is queued for one writer, which commits everything that was
/// waiting in one transaction, and goes on with the next while the log is flushed: the more clients, the fewer flushes
/// each. Other processes may open the same file.
class Store {
public:
    explicit Store(const std::filesystem::path& file);
    ~Store();

    /// Runs work(Transaction&) atomically and returns its result once it is on disk. When the work throws, its changes
    /// are undone and the exception arrives here. Everyone waits while it runs, so it does nothing slow. It runs again,
    /// its changes undone, when a job in its batch fails after writing: so it changes nothing but the database and
    /// what it returns, or only once however often it runs.
    template <class Work>
    auto Transact(Work&& work) {
        using Result = std::invoke_result_t<Work, Transaction&>;
        if constexpr (std::is_void_v<Result>) {
            Submit(std::ref(work));
        } else {
            std::optional<Result> result;
            Submit([&](Transaction& transaction) { result.emplace(work(transaction)); });
            return std::move(*result);
        }
    }

    /// Jobs queued for the writer's next batch.
    size_t JobsWaiting();

private:
    /// Lives on its caller's stack until its batch is committed.
    struct Job {
        std::function<void(Transaction&)> work;
        std::exception_ptr failure;
    };

    void Submit(std::function<void(Transaction&)> work);
    uint32_t Queue(Job& job);
    std::vector<Job*> TakeJobs(const std::stop_token& stop, uint32_t& batch);
    void Commit(const std::vector<Job*>& jobs);
    bool RunTogether(const std::vector<Job*>& jobs);
    bool RunWithoutSavepoint(Job& job);
    void RunEachAlone(const std::vector<Job*>& jobs);
    void RunAlone(Job& job);
    void RequireTransaction() const;

    std::unique_ptr<SQLite::Database> _database;
    Transaction _transaction;
    LogFlusher _flusher;
    Checkpointer _checkpointer;
    std::mutex _mutex;
    std::condition_variable_any _jobsWaiting;
    std::vector<Job*> _jobs;
    /// The batch that the jobs waiting now will be committed in.
    uint32_t _nextBatch = 1;
    /// Stops before the flusher, which then flushes its last batches.
    std::jthread _writer;
};

}  // namespace brimbo::server
