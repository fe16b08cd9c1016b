#pragma once

#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "server/store/batch_bell.h"

namespace brimbo::server {

/// Makes the transactions that the writer has committed to the write-ahead log durable, on a thread of its own, and
/// only then tells their callers: the writer goes on with the next batch while the disk flushes the last, and one flush
/// covers every batch that was committed meanwhile (group commit).
class LogFlusher {
public:
    /// How a descriptor is flushed: 0, or -1 with errno set.
    using Flush = std::function<int(int descriptor)>;

    /// The log must exist.
    explicit LogFlusher(const std::filesystem::path& log, Flush flush = fdatasync);
    /// Flushes what is still waiting.
    ~LogFlusher();
    LogFlusher(const LogFlusher&) = delete;
    LogFlusher& operator=(const LogFlusher&) = delete;

    /// The writer has committed `batch`, and every one before it.
    void Committed(uint32_t batch);
    /// Returns once `batch` is on disk, and throws when it will never be.
    void Await(uint32_t batch);
    /// After a failed flush nothing written since can be trusted to reach the disk, so every batch fails from then on.
    bool Broken() const;

private:
    void Run(const std::stop_token& stop);
    uint32_t AwaitCommitted(const std::stop_token& stop, uint32_t flushed);
    bool FlushLog();

    int _log;
    Flush _flush;
    std::mutex _mutex;
    std::condition_variable_any _committing;
    uint32_t _committed = 0;
    /// The last batch that reached the disk.
    std::atomic<uint32_t> _flushed = 0;
    std::atomic<bool> _broken = false;
    BatchBell _bell;
    std::jthread _thread;
};

}  // namespace brimbo::server
