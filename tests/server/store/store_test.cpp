// The store's one writer and the callers that queue for it; see server/store/store.h.
#include "server/store/store.h"

#include <gtest/gtest.h>

#include <map>

#include "base/file.h"
#include "support/one_batch.h"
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
        callers.reserve(CALLERS);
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

constexpr int SUCCEEDS = 0, FAILS_BEFORE_WRITING = 1, FAILS_AFTER_WRITING = 2;

// Runs one batch of jobs, each a name and whether it throws before or after it writes its name, or not at all, and
// counts how often each ran.
std::map<std::string, int> RunsOf(Store& store, const std::vector<std::pair<std::string, int>>& named) {
    std::map<std::string, int> runs;
    std::vector<std::function<void(Transaction&)>> jobs;
    jobs.reserve(named.size());
    for (const auto& [name, failing] : named) {
        jobs.emplace_back([&runs, name, failing](Transaction& db) {
            ++runs[name];
            if (failing == FAILS_BEFORE_WRITING) throw std::runtime_error(name);
            db.Run("INSERT INTO written VALUES (?)", name);
            if (failing == FAILS_AFTER_WRITING) throw std::runtime_error(name);
        });
    }
    const std::vector<bool> threw = InOneBatch(store, jobs);
    for (size_t i = 0; i < named.size(); ++i) EXPECT_EQ(threw[i], named[i].second != SUCCEEDS) << named[i].first;
    return runs;
}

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
        {{{"a", SUCCEEDS}, {"b", SUCCEEDS}, {"c", FAILS_BEFORE_WRITING}, {"d", SUCCEEDS}},
         {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}},
         {"a", "b", "d"}},
        {{{"a", SUCCEEDS}, {"b", FAILS_AFTER_WRITING}, {"c", FAILS_BEFORE_WRITING}, {"d", SUCCEEDS}},
         {{"a", 2}, {"b", 2}, {"c", 1}, {"d", 1}},
         {"a", "d"}},
    };
    for (const Case& each : cases) {
        const TemporaryFolder folder;
        Store store(folder.Path() / "brimbo.db");
        store.Transact([](Transaction& db) { db.Run("CREATE TABLE written (name TEXT PRIMARY KEY)"); });
        EXPECT_EQ(RunsOf(store, each.jobs), each.runs);
        EXPECT_EQ(Written(store), each.written);
    }
}

}  // namespace
}  // namespace brimbo::server
