// The store's connection writes each commit's log in one go; see server/store/gathering_vfs.h.
#include "server/store/gathering_vfs.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "base/file.h"
#include "server/store/store.h"

namespace brimbo::server {
namespace {

/// Files of this process cannot grow past `bytes` while it lives, as on a disk that is full: a write past it fails.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limited{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, SIG_DFL);
    }

    rlimit before{};
};

struct Gathering : testing::Test {
    void Add(Store& store, int64_t id, size_t bytes) {
        store.Transact(
            [&](Transaction& db) { db.Run("INSERT INTO notes VALUES (?, ?)", id, std::string(bytes, 'x')); });
    }

    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "brimbo.db";
    const std::string log = file.string() + "-wal";
};

// A commit of many pages, whose log is written in one call at its end, fails as it would page by page.
TEST_F(Gathering, ACommitWhoseLogCannotBeWrittenIsNotToldThatItIsKept) {
    {
        Store store(file);
        store.Transact([](Transaction& db) { db.Run("CREATE TABLE notes (id INTEGER PRIMARY KEY, note TEXT)"); });
        for (int64_t id = 1; id <= 3; ++id) Add(store, id, 100);
        {
            const FileSizeLimit full(std::filesystem::file_size(log) + 4096);
            EXPECT_ANY_THROW(Add(store, 4, 40'000));
        }
        Add(store, 5, 100);
    }
    Store reopened(file);
    EXPECT_EQ(reopened.Transact([](Transaction& db) {
        return db.Query("SELECT group_concat(id) FROM (SELECT id FROM notes ORDER BY id)").at(0).Text(0);
    }),
              "1,2,3,5");
}

// Another process, or the checkpointer's connection, finds each commit in the log as soon as its caller is told.
TEST_F(Gathering, WhatACommitWroteIsInTheLogForOtherConnectionsAtOnce) {
    Store store(file);
    store.Transact([](Transaction& db) { db.Run("CREATE TABLE notes (id INTEGER PRIMARY KEY, note TEXT)"); });
    SQLite::Database other(file.string());
    for (int64_t id = 1; id <= 40; ++id) {
        Add(store, id, static_cast<size_t>(id) * 1000);
        ASSERT_EQ(other.execAndGet("SELECT count(*) FROM notes").getInt64(), id);
        ASSERT_EQ(other.execAndGet("SELECT sum(length(note)) FROM notes").getInt64(), id * (id + 1) / 2 * 1000);
    }
}

}  // namespace
}  // namespace brimbo::server
