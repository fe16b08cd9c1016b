#pragma once

#include <atomic>
#include <memory>

struct sqlite3;

namespace brimbo::server {

/// SQLite writes each page of the write-ahead log, and the header before it, with a system call each. A connection
/// opened with this VFS, SQLite's own for this system wrapped, gathers the writes of one commit to the log and makes
/// them one, before anything can read the log or learn of what it holds: at the commit's last page, or at any other
/// call on the log or on the database and its shared memory. The files are the same as SQLite's own, so that other
/// connections and processes open them as they are. Returns its name, registered on the first call.
const char* GatheringVfs();

/// Set once a gathered write failed where SQLite could not be told, as it published a commit: the log then holds less
/// than the connections believe, and no change can be kept from then on. For a connection opened with GatheringVfs(),
/// once its log is open; for any other, never set.
std::shared_ptr<const std::atomic<bool>> LogWriteFailed(sqlite3* database);

}  // namespace brimbo::server
