// Callers hear of their batch only once the log is on disk; see server/store/log_flusher.h.
#include "server/store/log_flusher.h"

#include <gtest/gtest.h>

#include <semaphore>

#include "base/file.h"
#include "support/log_capture.h"
#include "support/wait_until.h"

namespace brimbo::server {
namespace {

using namespace std::chrono_literals;

/// A disk whose flushes the test lets through one at a time.
struct HeldDisk {
    // Tells the test that a flush has begun, then holds it until the test allows it to end.
    // `started` has to be released first, or the test and the flush would wait for each other. The
    // 0 means success, as with fsync.
    int Flush() {
        ++flushes;
        started.release();
        allowed.acquire();
        return 0;
    }

    std::atomic<int> flushes = 0;
    std::counting_semaphore<> started{0};
    std::counting_semaphore<> allowed{0};
};

struct Flushing : testing::Test {
    // A LogFlusher throws if its log is missing, so there must be a file, even an empty one.
    Flushing() { File::Write(log, ""); }

    TemporaryFolder folder;
    std::filesystem::path log = folder.Path() / "brimbo.db-wal";
};

TEST_F(Flushing, ABatchIsToldOnlyAfterAFlushThatBeganOnceItWasCommitted) {
    HeldDisk disk;
    LogFlusher flusher(log, [&](int) { return disk.Flush(); });
    std::atomic<bool> firstTold = false;
    std::atomic<bool> thirdTold = false;
    flusher.Committed(1);
    std::jthread first([&] {
        flusher.Await(1);
        firstTold = true;
    });
    // From here the first flush is known to be under way, so batches 2 and 3 are surely committed
    // after it began.
    disk.started.acquire();
    flusher.Committed(2);
    flusher.Committed(3);
    std::jthread third([&] {
        flusher.Await(3);
        thirdTold = true;
    });
    // Nobody may be told while the flush is held, not even the caller whose batch it covers.
    EXPECT_FALSE(WaitUntil([&] { return firstTold || thirdTold; }, 100ms));

    // The first flush may have missed the later two, so they wait for the next, which covers both.
    disk.allowed.release();
    EXPECT_TRUE(WaitUntil([&] { return firstTold.load(); }, 5s));
    disk.started.acquire();
    EXPECT_FALSE(WaitUntil([&] { return thirdTold.load(); }, 100ms));
    disk.allowed.release();
    EXPECT_TRUE(WaitUntil([&] { return thirdTold.load(); }, 5s));
    // Three batches took two flushes, as 2 and 3 shared the second.
    EXPECT_EQ(disk.flushes, 2);
    EXPECT_FALSE(flusher.Broken());
}

TEST_F(Flushing, AFailedFlushFailsItsBatchAndEveryLaterOneWithoutTryingAgain) {
    const LogCapture logged(LogCapture::Faults::EXPECTED);
    std::atomic<int> flushes = 0;
    LogFlusher flusher(log, [&](int) {
        ++flushes;
        // Fails as fsync does, with -1 and the reason in errno.
        errno = EIO;
        return -1;
    });
    for (uint32_t batch = 1; batch <= 2; ++batch) {
        flusher.Committed(batch);
        try {
            flusher.Await(batch);
            ADD_FAILURE() << "batch " << batch << " was told that it is on disk";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), "the database could not be flushed to disk");
        }
    }
    EXPECT_TRUE(flusher.Broken());
    // Batch 2 failed without a flush of its own. A second fsync could report success although the
    // pages that the first one failed to write are lost.
    EXPECT_EQ(flushes, 1);
    EXPECT_TRUE(logged.Has("could not be flushed"));
}

TEST_F(Flushing, WhatWasCommittedBeforeItStopsIsFlushed) {
    std::atomic<int> flushes = 0;
    {
        // Nobody awaits the batch, so it is the end of the flusher's scope that guarantees the
        // flush. The counter lives outside that scope to be read afterwards.
        LogFlusher flusher(log, [&](int) { return ++flushes, 0; });
        flusher.Committed(1);
    }
    EXPECT_EQ(flushes, 1);
}

TEST_F(Flushing, ALogThatIsNotThereIsSaidSo) {
    std::filesystem::remove(log);
    try {
        const LogFlusher flusher(log);
        ADD_FAILURE() << "a missing log was taken";
    } catch (const std::runtime_error& failure) {
        // The message has to name the path of the log that is missing.
        EXPECT_NE(std::string(failure.what()).find(log.string()), std::string::npos) << failure.what();
    }
}

}  // namespace
}  // namespace brimbo::server
