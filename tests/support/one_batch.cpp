/*
 * Blocks the store's writer with one job while the others queue up behind it, then lets it go and
 * collects which of them threw.
 */
#include "support/one_batch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/wait_until.h"

namespace brimbo {
namespace {

using namespace std::chrono_literals;

// Queues the job from a thread of its own, and returns once it waits for the writer.
void Queue(server::Store& store, const std::function<void(server::Transaction&)>& job, char& threw,
           std::vector<std::jthread>& threads) {
    const size_t before = store.JobsWaiting();
    threads.emplace_back([&store, &job, &threw] {
        try {
            store.Transact(job);
        } catch (...) {
            threw = true;
        }
    });
    // Waiting for the count to rise before the next thread starts is what fixes the order of the
    // jobs.
    EXPECT_TRUE(WaitUntil([&] { return store.JobsWaiting() == before + 1; }, 10s));
}

}  // namespace

std::vector<bool> InOneBatch(server::Store& store, const std::vector<std::function<void(server::Transaction&)>>& jobs) {
    std::atomic<bool> held = false;
    std::atomic<bool> release = false;
    std::vector<std::jthread> threads;
    threads.emplace_back([&] {
        store.Transact([&](server::Transaction&) {
            held = true;
            EXPECT_TRUE(WaitUntil([&] { return release.load(); }, 10s));
        });
    });
    // Once held, the blocking job is running and no longer among those waiting.
    EXPECT_TRUE(WaitUntil([&] { return held.load(); }, 10s));
    // Not a vector of bool, whose packed bits could not be passed as references to separate
    // threads.
    std::vector<char> threw(jobs.size(), 0);
    for (size_t i = 0; i < jobs.size(); ++i) Queue(store, jobs[i], threw[i], threads);
    release = true;
    // Joins the threads, so all results are written before they are read.
    threads.clear();
    return {threw.begin(), threw.end()};
}

}  // namespace brimbo
