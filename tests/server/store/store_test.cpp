// The store's one writer and the callers that queue for it; see server/store/store.h.
#include "server/store/store.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brimbo::server
