#include "online/http/http_queue.h"

#include <gmock/gmock.h>

#include "support/wait_until.h"

namespace brimbo {
namespace {

using namespace std::chrono_literals;

// The worker's end of a request and its delivery on the main thread are two moments, told apart by AllEnded and Busy.
TEST(HttpQueue, EndsARequestBeforeItIsDelivered) {
    HttpQueue queue;
    std::atomic<bool> answer = false;
    int delivered = 0;
    const auto exchange = [&](const HttpQueue::Sender&) {
        while (!answer) std::this_thread::sleep_for(1ms);
        return HttpResponse{};
    };
    queue.Send(
        exchange, [&](const HttpResponse&) { ++delivered; }, {}, 1);
    EXPECT_FALSE(queue.AllEnded());

    answer = true;
    ASSERT_TRUE(WaitUntil([&] { return queue.AllEnded(); }, 5s));
    EXPECT_TRUE(queue.Busy());
    EXPECT_EQ(delivered, 0);

    EXPECT_TRUE(queue.DeliverOne());
    EXPECT_EQ(delivered, 1);
    EXPECT_FALSE(queue.Busy());
    EXPECT_TRUE(queue.AllEnded());
}

}  // namespace
}  // namespace brimbo
