// The store's one writer and the callers that queue for it; see server/store/store.h.
#include "server/store/store.h"

#include <gtest/gtest.h>

#include <map>

#include "base/file.h"
#include "support/wait_until.h"

namespace brimbo::server {
namespace {

using namespace std::chrono_literals;

// More callers than the machine has cores, so that some are held up while later batches are committed and told; a
// caller that is never woken fails the test rather than hang it.
TEST(Store, EachOfManyCallersAtOnceIsAnsweredAndKeptOnce) {
    constexpr int CALLERS = 64;
    constexpr int CALLS = 150;
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "brimbo.db";
    {
        Store store(file);
        store.Transact(
            [](Transaction& db) { db.Run("CREATE TABLE tally (caller INTEGER PRIMARY KEY, calls INTEGER)"); });
        std::atomic<int> answered = 0;
        std::vector<std::jthread> callers;
        for (int64_t caller = 0; caller < CALLERS; ++caller) {
            callers.emplace_back([&, caller] {
                for (int call = 0; call < CALLS; ++call, ++answered) {
                    store.Transact([&](Transaction& db) {
                        db.Run("INSERT INTO tally VALUES (?, 1) ON CONFLICT DO UPDATE SET calls = calls + 1", caller);
                    });
                }
            });
        }
        if (!WaitUntil([&] { return answered == CALLERS * CALLS; }, 120s)) {
            ADD_FAILURE() << answered << " of " << CALLERS * CALLS << " calls answered";
            std::fflush(stdout);
            std::_Exit(EXIT_FAILURE);
        }
    }
    Store reopened(file);
    const Row tally = reopened.Transact(
        [](Transaction& db) { return db.Query("SELECT count(*), min(calls), max(calls) FROM tally").at(0); });
    EXPECT_EQ(tally.Long(0), CALLERS);
    EXPECT_EQ(tally.Long(1), CALLS);
    EXPECT_EQ(tally.Long(2), CALLS);
}

// One batch: the writer is held by a job of its own until the jobs are queued behind it, one after another in order.
class Batch {
public:
    explicit Batch(Store& store) : _store(store) {
        _threads.emplace_back([this] { _store.Transact([this](Transaction&) { Hold(); }); });
        EXPECT_TRUE(WaitUntil([this] { return _held.load(); }, 10s));
    }

    // Runs how often each job ran: its name, and whether it throws before or after it writes its name, or not at all.
    std::map<std::string, int> Run(const std::vector<std::pair<std::string, int>>& jobs) {
        for (const auto& [name, failing] : jobs) Queue(name, failing);
        _release = true;
        _threads.clear();
        return _runs;
    }

    static constexpr int SUCCEEDS = 0, FAILS_BEFORE_WRITING = 1, FAILS_AFTER_WRITING = 2;

private:
    void Hold() {
        _held = true;
        EXPECT_TRUE(WaitUntil([this] { return _release.load(); }, 10s));
    }

    void Queue(const std::string& name, int failing) {
        const size_t before = _store.JobsWaiting();
        _threads.emplace_back([this, name, failing] {
            try {
                _store.Transact([&](Transaction& db) {
                    ++_runs[name];
                    if (failing == FAILS_BEFORE_WRITING) throw std::runtime_error(name);
                    db.Run("INSERT INTO written VALUES (?)", name);
                    if (failing == FAILS_AFTER_WRITING) throw std::runtime_error(name);
                });
            } catch (const std::runtime_error& failure) {
                EXPECT_NE(failing, SUCCEEDS) << failure.what();
            }
        });
        EXPECT_TRUE(WaitUntil([&] { return _store.JobsWaiting() == before + 1; }, 10s));
    }

    Store& _store;
    std::atomic<bool> _held = false;
    std::atomic<bool> _release = false;
    std::map<std::string, int> _runs;
    std::vector<std::jthread> _threads;
};

std::vector<std::string> Written(Store& store) {
    std::vector<std::string> names;
    for (const Row& row : store.Transact([](Transaction& db) { return db.Query("SELECT name FROM written"); }))
        names.push_back(row.Text(0));
    return names;
}

// Jobs share a batch without a savepoint each. One that fails before it writes leaves the others to run once; one
// that fails after it wrote has the batch run again, each job alone, and takes nothing of the others with it.
TEST(Store, AJobThatFailsTakesNothingOfItsBatchWithIt) {
    struct Case {
        std::vector<std::pair<std::string, int>> jobs;
        std::map<std::string, int> runs;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {{{"a", Batch::SUCCEEDS}, {"b", Batch::SUCCEEDS}, {"c", Batch::FAILS_BEFORE_WRITING}, {"d", Batch::SUCCEEDS}},
         {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}},
         {"a", "b", "d"}},
        {{{"a", Batch::SUCCEEDS},
          {"b", Batch::FAILS_AFTER_WRITING},
          {"c", Batch::FAILS_BEFORE_WRITING},
          {"d", Batch::SUCCEEDS}},
         {{"a", 2}, {"b", 2}, {"c", 1}, {"d", 1}},
         {"a", "d"}},
    };
    for (const Case& each : cases) {
        const TemporaryFolder folder;
        Store store(folder.Path() / "brimbo.db");
        store.Transact([](Transaction& db) { db.Run("CREATE TABLE written (name TEXT PRIMARY KEY)"); });
        EXPECT_EQ(Batch(store).Run(each.jobs), each.runs);
        EXPECT_EQ(Written(store), each.written);
    }
}

}  // namespace
}  // namespace brimbo::server
