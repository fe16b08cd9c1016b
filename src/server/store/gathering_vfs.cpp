#include "server/store/gathering_vfs.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/log.h"

namespace brimbo::server {
namespace {

constexpr const char* NAME = "brimbo-gathering";
// The most that SQLite's own file writes in one call; a commit larger than this, of more than 31 pages, is written in
// parts of about this size.
constexpr size_t MOST_GATHERED = 0x1ffff;
// Each page in the log follows a header of this size, whose second word is the database's size in pages after a
// commit, and zero in the other pages.
constexpr int FRAME_HEADER_BYTES = 24;

enum class KIND { DATABASE, LOG, OTHER };

// What a file of this VFS holds besides SQLite's own file, which lies after it in the same memory.
struct State {
    sqlite3_file* real;
    KIND kind;
    const char* database;
    /// A database's log, once open, on the same connection and so the same thread.
    State* log = nullptr;
    /// A log's writes not yet made, which follow one another from `pendingAt`.
    std::vector<char> pending;
    sqlite3_int64 pendingAt = 0;
    bool commitPageNext = false;
    std::shared_ptr<std::atomic<bool>> failed = std::make_shared<std::atomic<bool>>(false);
};

struct File {
    sqlite3_file base;
    State* state;
};

constexpr size_t REAL_OFFSET =
    (sizeof(File) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

State& StateOf(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file)->state;
}

// The open databases by the name that SQLite gave them, which their logs' names lead back to.
struct Databases {
    std::mutex mutex;
    std::unordered_map<const char*, State*> byName;
};

Databases& OpenDatabases() {
    static Databases databases;
    return databases;
}

int WritePending(State& log) {
    if (log.pending.empty()) return SQLITE_OK;
    const int result =
        log.real->pMethods->xWrite(log.real, log.pending.data(), static_cast<int>(log.pending.size()), log.pendingAt);
    log.pending.clear();
    log.commitPageNext = false;
    return result;
}

// Before any call but the log's own writes: what it reads or publishes must be in the file. A failure here may be one
// that SQLite cannot hear of, so it is remembered.
int WriteBefore(State& state) {
    State* log = state.kind == KIND::DATABASE ? state.log : &state;
    if (!log || log->pending.empty()) return SQLITE_OK;
    const int result = WritePending(*log);
    if (result != SQLITE_OK) {
        log->failed->store(true, std::memory_order_release);
        Log::Error("the database's log could not be written, and no change is kept from now on (SQLite error {})",
                   result);
    }
    return result;
}

bool EndsACommit(const void* header) {
    const auto* bytes = static_cast<const unsigned char*>(header);
    return (bytes[4] | bytes[5] | bytes[6] | bytes[7]) != 0;
}

// The commit's last page writes everything gathered, and its failure reaches the commit.
int Gather(State& log, const void* data, int bytes, sqlite3_int64 offset) {
    const bool follows = log.pendingAt + static_cast<sqlite3_int64>(log.pending.size()) == offset;
    const bool endsCommit = log.commitPageNext && follows;
    if (!follows || log.pending.size() + static_cast<size_t>(bytes) > MOST_GATHERED) {
        if (const int result = WritePending(log); result != SQLITE_OK) return result;
    }
    if (log.pending.empty()) log.pendingAt = offset;
    const auto* from = static_cast<const char*>(data);
    log.pending.insert(log.pending.end(), from, from + bytes);
    log.commitPageNext = bytes == FRAME_HEADER_BYTES && EndsACommit(data);
    return endsCommit ? WritePending(log) : SQLITE_OK;
}

// A method of SQLite's own file, called on it once what was gathered is written.
template <class Method, Method method>
struct Through;

template <class... Arguments, int (*sqlite3_io_methods::*method)(sqlite3_file*, Arguments...)>
struct Through<int (*sqlite3_io_methods::*)(sqlite3_file*, Arguments...), method> {
    static int Call(sqlite3_file* file, Arguments... arguments) {
        State& state = StateOf(file);
        if (const int result = WriteBefore(state); result != SQLITE_OK) return result;
        return (state.real->pMethods->*method)(state.real, arguments...);
    }
};

template <auto method>
constexpr auto THROUGH = Through<decltype(method), method>::Call;

void Forget(State& state) {
    Databases& databases = OpenDatabases();
    const std::lock_guard lock(databases.mutex);
    if (state.kind == KIND::DATABASE) databases.byName.erase(state.database);
    if (state.kind != KIND::LOG) return;
    const auto database = databases.byName.find(state.database);
    if (database != databases.byName.end() && database->second->log == &state) database->second->log = nullptr;
}

int Close(sqlite3_file* file) {
    State* state = &StateOf(file);
    const int written = WriteBefore(*state);
    Forget(*state);
    const int closed = state->real->pMethods->xClose(state->real);
    delete state;
    return written != SQLITE_OK ? written : closed;
}

int Write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
    State& state = StateOf(file);
    if (state.kind == KIND::LOG) return Gather(state, data, bytes, offset);
    if (const int result = WriteBefore(state); result != SQLITE_OK) return result;
    return state.real->pMethods->xWrite(state.real, data, bytes, offset);
}

void ShmBarrier(sqlite3_file* file) {
    State& state = StateOf(file);
    WriteBefore(state);
    if (state.real->pMethods->iVersion >= 2) state.real->pMethods->xShmBarrier(state.real);
}

const sqlite3_io_methods METHODS = {
    3,
    Close,
    THROUGH<&sqlite3_io_methods::xRead>,
    Write,
    THROUGH<&sqlite3_io_methods::xTruncate>,
    THROUGH<&sqlite3_io_methods::xSync>,
    THROUGH<&sqlite3_io_methods::xFileSize>,
    THROUGH<&sqlite3_io_methods::xLock>,
    THROUGH<&sqlite3_io_methods::xUnlock>,
    THROUGH<&sqlite3_io_methods::xCheckReservedLock>,
    THROUGH<&sqlite3_io_methods::xFileControl>,
    [](sqlite3_file* file) {
        sqlite3_file* real = StateOf(file).real;
        return real->pMethods->xSectorSize(real);
    },
    [](sqlite3_file* file) {
        sqlite3_file* real = StateOf(file).real;
        return real->pMethods->xDeviceCharacteristics(real);
    },
    THROUGH<&sqlite3_io_methods::xShmMap>,
    THROUGH<&sqlite3_io_methods::xShmLock>,
    ShmBarrier,
    THROUGH<&sqlite3_io_methods::xShmUnmap>,
    THROUGH<&sqlite3_io_methods::xFetch>,
    THROUGH<&sqlite3_io_methods::xUnfetch>,
};

KIND KindOf(int flags) {
    if (flags & SQLITE_OPEN_MAIN_DB) return KIND::DATABASE;
    if (flags & SQLITE_OPEN_WAL) return KIND::LOG;
    return KIND::OTHER;
}

void Remember(State& state) {
    Databases& databases = OpenDatabases();
    const std::lock_guard lock(databases.mutex);
    if (state.kind == KIND::DATABASE) databases.byName[state.database] = &state;
    if (state.kind != KIND::LOG) return;
    const auto database = databases.byName.find(state.database);
    if (database != databases.byName.end()) database->second->log = &state;
}

// SQLite's own file for this system has every method of the third version; another is refused.
int OpenOwn(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* real, int flags, int* outFlags) {
    auto* own = static_cast<sqlite3_vfs*>(vfs->pAppData);
    const int result = own->xOpen(own, name, real, flags, outFlags);
    if (result != SQLITE_OK || real->pMethods->iVersion >= METHODS.iVersion) return result;
    real->pMethods->xClose(real);
    return SQLITE_CANTOPEN;
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + REAL_OFFSET);
    file->pMethods = nullptr;
    if (const int result = OpenOwn(vfs, name, real, flags, outFlags); result != SQLITE_OK) return result;
    const KIND kind = name ? KindOf(flags) : KIND::OTHER;
    auto* state = new State{real, kind, kind == KIND::OTHER ? nullptr : sqlite3_filename_database(name)};
    Remember(*state);
    reinterpret_cast<File*>(file)->state = state;
    file->pMethods = &METHODS;
    return SQLITE_OK;
}

// Everything but opening a file is SQLite's own, which looks only at its own VFS where it opens one.
sqlite3_vfs* Registered() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs* own = sqlite3_vfs_find(nullptr);
        sqlite3_vfs made = *own;
        made.pNext = nullptr;
        made.zName = NAME;
        made.pAppData = own;
        made.szOsFile = static_cast<int>(REAL_OFFSET) + own->szOsFile;
        made.xOpen = Open;
        return made;
    }();
    static const int once = sqlite3_vfs_register(&vfs, 0);
    (void)once;
    return &vfs;
}

}  // namespace

const char* GatheringVfs() {
    return Registered()->zName;
}

std::shared_ptr<const std::atomic<bool>> LogWriteFailed(sqlite3* database) {
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(database, "main", SQLITE_FCNTL_JOURNAL_POINTER, static_cast<void*>(&log)) != SQLITE_OK ||
        !log || log->pMethods != &METHODS || StateOf(log).kind != KIND::LOG) {
        return std::make_shared<const std::atomic<bool>>(false);
    }
    return StateOf(log).failed;
}

}  // namespace brimbo::server
