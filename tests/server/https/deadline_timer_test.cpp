#include "server/https/deadline_timer.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "support/wait_until.h"

namespace brimbo::server {
namespace {

using namespace std::chrono_literals;

// A connected pair of sockets, both closed with it.
class SocketPair {
public:
    SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, _ends.data()), 0); }
    ~SocketPair() {
        for (const int end : _ends) close(end);
    }
    SocketPair(const SocketPair&) = delete;

    int Watched() const { return _ends[0]; }
    // The far end hears of a cut as the end of the stream.
    bool Cut() const {
        pollfd far{.fd = _ends[1], .events = POLLIN, .revents = 0};
        std::array<char, 1> byte{};
        return poll(&far, 1, 0) == 1 && read(_ends[1], byte.data(), byte.size()) == 0;
    }

private:
    std::array<int, 2> _ends{-1, -1};
};

// Each socket is cut at its own deadline, whatever was armed before it: a sooner one armed later is not held for the
// later one, and a disarmed one is never cut. The first cut is seen only once the watcher has let go of its lock, and
// it takes it up again only to wait for the late one, so the sooner ones come while it waits for that.
TEST(DeadlineTimerTest, CutsEachAtItsOwnDeadline) {
    DeadlineTimer timer;
    const SocketPair late;
    const SocketPair first;
    const SocketPair soon;
    const SocketPair disarmed;
    const auto now = DeadlineTimer::Clock::now();
    const DeadlineTimer::Handle lateHandle = timer.Arm(late.Watched(), now + 30s);
    const DeadlineTimer::Handle firstHandle = timer.Arm(first.Watched(), now);
    EXPECT_TRUE(WaitUntil([&] { return first.Cut(); }, 5s));
    timer.Disarm(firstHandle);
    timer.Disarm(timer.Arm(disarmed.Watched(), now + 100ms));
    const DeadlineTimer::Handle soonHandle = timer.Arm(soon.Watched(), now + 200ms);
    EXPECT_TRUE(WaitUntil([&] { return soon.Cut(); }, 5s));
    EXPECT_GE(DeadlineTimer::Clock::now(), now + 200ms);
    EXPECT_FALSE(late.Cut());
    EXPECT_FALSE(disarmed.Cut());
    timer.Disarm(soonHandle);
    timer.Disarm(lateHandle);
}

}  // namespace
}  // namespace brimbo::server
