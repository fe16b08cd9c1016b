#include "server/store/log_flusher.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/log.h"

namespace brimbo::server {
namespace {

std::runtime_error Failure(const std::string& what, const std::filesystem::path& path) {
    return std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

// The log's name in its folder must be on disk too, or a crash could take the file with what it holds.
int OpenLog(const std::filesystem::path& log) {
    const int descriptor = open(log.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw Failure("cannot open", log);
    const int folder = open(log.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool kept = folder >= 0 && fsync(folder) == 0;
    if (folder >= 0) close(folder);
    if (!kept) {
        close(descriptor);
        throw Failure("cannot flush the folder of", log);
    }
    return descriptor;
}

}  // namespace

LogFlusher::LogFlusher(const std::filesystem::path& log, Flush flush)
    : _log(OpenLog(log)), _flush(std::move(flush)), _thread([this](const std::stop_token& stop) { Run(stop); }) {}

LogFlusher::~LogFlusher() {
    _thread.request_stop();
    _thread.join();
    close(_log);
}

void LogFlusher::Committed(uint32_t batch) {
    {
        const std::lock_guard lock(_mutex);
        _committed = batch;
    }
    _committing.notify_one();
}

void LogFlusher::Await(uint32_t batch) {
    _bell.Await(batch);
    if (static_cast<int32_t>(batch - _flushed.load(std::memory_order_acquire)) > 0) {
        throw std::runtime_error("the database could not be flushed to disk");
    }
}

bool LogFlusher::Broken() const {
    return _broken.load(std::memory_order_acquire);
}

// Once stopped, it flushes what the writer committed before it stopped.
void LogFlusher::Run(const std::stop_token& stop) {
    for (uint32_t flushed = 0, committed = 0; (committed = AwaitCommitted(stop, flushed)) != flushed;) {
        if (FlushLog()) _flushed.store(committed, std::memory_order_release);
        for (uint32_t batch = flushed + 1; batch != committed + 1; ++batch) _bell.Ring(batch);
        flushed = committed;
    }
}

uint32_t LogFlusher::AwaitCommitted(const std::stop_token& stop, uint32_t flushed) {
    std::unique_lock lock(_mutex);
    _committing.wait(lock, stop, [&] { return _committed != flushed; });
    return _committed;
}

// A failed flush may have dropped pages that a later one would then report as flushed, so it is never tried again.
bool LogFlusher::FlushLog() {
    if (Broken()) return false;
    if (_flush(_log) == 0) return true;
    Log::Error("the database's log could not be flushed, and no change is kept from now on: {}", std::strerror(errno));
    _broken.store(true, std::memory_order_release);
    return false;
}

}  // namespace brimbo::server
