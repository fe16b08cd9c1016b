#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

#include "server/store/transaction.h"

namespace brimbo::server {

/// The server's SQLite database. Work from any thread is queued for one writer, which commits everything that was
/// waiting with a single flush: the more clients, the fewer flushes each. Other processes may open the same file.
class Store {
public:
    explicit Store(const std::filesystem::path& file);
    ~Store();

    /// Runs work(Transaction&) atomically and returns its result once it is on disk. When the work throws, its changes
    /// are undone and the exception arrives here. Everyone waits while it runs, so it does nothing slow.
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

private:
    struct Job {
        std::function<void(Transaction&)> work;
        /// The failure travels as a value, so that the writer keeps no share in an exception that the caller is
        /// reading.
        std::promise<std::exception_ptr> done;
        std::exception_ptr failure;
    };

    void Submit(std::function<void(Transaction&)> work);
    std::vector<Job> TakeJobs(const std::stop_token& stop);
    void Commit(std::vector<Job>& jobs);
    void RunAlone(Job& job);

    std::unique_ptr<SQLite::Database> _database;
    Transaction _transaction;
    std::mutex _mutex;
    std::condition_variable_any _jobsWaiting;
    std::vector<Job> _jobs;
    std::jthread _writer;
};

}  // namespace brimbo::server
