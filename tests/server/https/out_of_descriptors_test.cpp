#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/file.h"
#include "scenario/backend_caller.h"
#include "scenario/hostile_peer.h"
#include "scenario/online/hand_made_peer.h"
#include "scenario/room_pair.h"
#include "scenario/server_process.h"
#include "server/https/deadline_timer.h"
#include "server/https/https_server.h"
#include "server/rooms/room_server.h"
#include "support/wait_until.h"

namespace brimbo {
namespace {

using namespace std::chrono_literals;

// Built with the sanitizers, a process checks a virtual call the first time it meets it by opening a pipe, to see
// whether the memory can be read; with no descriptor left, it reports a fault that is not there.
#ifdef __SANITIZE_ADDRESS__
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
constexpr const char* NO_DESCRIPTORS_FOR_SANITIZERS = "the sanitizers' runtime needs descriptors of its own";

// Far fewer than a flood takes, and than this process may open.
constexpr rlim_t OPEN_FILES = 256;
// Bare connections that never say a word, each address within its share.
constexpr int FLOOD_ADDRESSES = 40;
constexpr int FLOOD_PER_ADDRESS = 15;
// A flooded server settles a descriptor or two below its limit, as the oldest connections make way for the last of
// the flood.
constexpr size_t NEAR_LIMIT = 4;
// Far longer than a word takes between two players in a room on loopback.
constexpr double RELAY_SECONDS = 2;

bool SignsIn(const ServerAccess& access, const std::string& customId) {
    return !BackendCaller(access).ErrorOf(backend::SignInWithCustomId{{customId, true}});
}

std::vector<std::unique_ptr<HostilePeer>> Flood(int port) {
    std::vector<std::unique_ptr<HostilePeer>> flood;
    for (int address = 0; address < FLOOD_ADDRESSES; ++address) {
        for (int i = 0; i < FLOOD_PER_ADDRESS; ++i) {
            flood.push_back(std::make_unique<HostilePeer>(fmt::format("127.0.3.{}", 1 + address), port));
        }
    }
    return flood;
}

// From here on this process can open no descriptor: its limit is one past its highest, and every number below is
// taken.
void UseEveryDescriptor() {
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        highest = std::max(highest, std::stoi(entry.path().filename().string()));
    }
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(highest);
    setrlimit(RLIMIT_NOFILE, &limit);
    while (dup(STDERR_FILENO) >= 0) {
    }
}

TEST(OutOfDescriptors, TheServerRaisesItsSoftLimitToTheHardOne) {
    const TemporaryFolder home;
    ServerProcess server(home.Path(), "127.0.0.1", {}, rlimit{OPEN_FILES, 2 * OPEN_FILES});
    rlimit got{};
    ASSERT_EQ(prlimit(server.Process().Id(), RLIMIT_NOFILE, nullptr, &got), 0);
    EXPECT_EQ(got.rlim_cur, 2 * OPEN_FILES);
}

size_t OpenDescriptors(pid_t process) {
    const std::filesystem::directory_iterator open(fmt::format("/proc/{}/fd", process));
    return static_cast<size_t>(std::distance(begin(open), end(open)));
}

// More connections than the process may hold: the oldest make way for newcomers, and two players in a room go on
// talking to each other all the while.
TEST(OutOfDescriptors, AFloodOfConnectionsPastTheLimitEndsNothing) {
    if (SANITIZED) GTEST_SKIP() << NO_DESCRIPTORS_FOR_SANITIZERS;
    const TemporaryFolder home;
    ServerProcess server(home.Path(), "127.0.0.1", {}, rlimit{OPEN_FILES, OPEN_FILES});
    ASSERT_TRUE(SignsIn(server.Access(), "ZOT-before"));
    RoomPair pair(server.Access());
    ASSERT_TRUE(pair.Exchange(RELAY_SECONDS));
    {
        const auto flood = Flood(server.HttpsPort());
        ASSERT_TRUE(WaitUntil([&] { return OpenDescriptors(server.Process().Id()) + NEAR_LIMIT >= OPEN_FILES; }, 5s));
        EXPECT_TRUE(pair.Exchange(RELAY_SECONDS));
        EXPECT_TRUE(HandMade::HearsCookie({HandMade::Loopback(0, 0), static_cast<enet_uint16>(server.RoomsPort())}));
        EXPECT_TRUE(SignsIn(server.Access(), "ZOT-during"));
        EXPECT_TRUE(pair.Exchange(RELAY_SECONDS));
    }
    EXPECT_TRUE(WaitUntil([&] { return SignsIn(server.Access(), "ZOT-after"); }, 2s));
    EXPECT_TRUE(pair.Exchange(RELAY_SECONDS));
    EXPECT_TRUE(server.Process().IsRunning());
}

// The other end of a socket pair, cut within a moment.
bool IsCut(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    char byte = 0;
    return poll(&watched, 1, 2'000) == 1 && recv(socket, &byte, 1, 0) == 0;
}

// Watching a connection for its deadline takes no descriptor of its own, which a server that has run out could not get.
TEST(OutOfDescriptors, AConnectionIsStillCutAtItsDeadline) {
    if (SANITIZED) GTEST_SKIP() << NO_DESCRIPTORS_FOR_SANITIZERS;
    ChildProcess child([] {
        std::array<int, 2> before{};
        std::array<int, 2> after{};
        socketpair(AF_UNIX, SOCK_STREAM, 0, before.data());
        socketpair(AF_UNIX, SOCK_STREAM, 0, after.data());
        server::DeadlineTimer timer;
        // With descriptors to spare, so that the timer's thread is under way, as in a server that has run for a while.
        timer.Arm(before[1], server::DeadlineTimer::Clock::now());
        if (!IsCut(before[0])) return EXIT_FAILURE;
        UseEveryDescriptor();
        timer.Arm(after[1], server::DeadlineTimer::Clock::now() + 20ms);
        return IsCut(after[0]) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    EXPECT_EQ(child.Wait(), EXIT_SUCCESS);
}

// Reset within a moment of its connect, or even before the connect has returned.
bool IsTurnedAway(int port) {
    try {
        HostilePeer stranger("127.0.0.2", port);
        return stranger.WaitForCut(2s);
    } catch (const std::system_error&) {
        return true;
    }
}

std::array<int, 2> Pipe() {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) throw std::runtime_error("cannot open a pipe");
    return ends;
}

// A server that `serve` makes in a child process. It hands the server's port to what it is given, which then takes
// every descriptor left and keeps the server until the child is killed.
class StarvedServer {
public:
    using Listening = std::function<void(int port)>;

    explicit StarvedServer(const std::function<void(const Listening&)>& serve)
        : _child([&] {
              serve([this](int port) {
                  UseEveryDescriptor();
                  if (write(_pipe[1], &port, sizeof port) == sizeof port) std::this_thread::sleep_for(1min);
              });
              return EXIT_FAILURE;
          }) {
        if (read(_pipe[0], &_port, sizeof _port) != sizeof _port) throw std::runtime_error("the server did not start");
    }

    int Port() const { return _port; }
    ChildProcess& Child() { return _child; }

private:
    std::array<int, 2> _pipe = Pipe();
    ChildProcess _child;
    int _port = 0;
};

// With no descriptor left and no connection to make way, a connect is turned away at once rather than left to hang on
// the backlog while the server spins.
TEST(OutOfDescriptors, AConnectThatCannotBeTakenIsTurnedAwayAtOnce) {
    if (SANITIZED) GTEST_SKIP() << NO_DESCRIPTORS_FOR_SANITIZERS;
    StarvedServer starved([](const StarvedServer::Listening& listening) {
        const server::KeyPair host = server::IssueHostCertificate(server::MakeServerIdentity(), "127.0.0.1");
        const server::HttpsServer server({"127.0.0.1", 0, host, {.workers = 2}},
                                         [](const server::PostRequest&) { return server::Reply{}; });
        listening(server.Port());
    });
    EXPECT_TRUE(IsTurnedAway(starved.Port()));
    EXPECT_TRUE(starved.Child().IsRunning());
}

// The rooms take a descriptor for nothing after their socket: with none left, newcomers still meet in a room and talk.
TEST(OutOfDescriptors, TheRoomsNeedNoDescriptorToSeatOrRelay) {
    if (SANITIZED) GTEST_SKIP() << NO_DESCRIPTORS_FOR_SANITIZERS;
    const StarvedServer starved([](const StarvedServer::Listening& listening) {
        const server::RoomServer rooms({.host = "127.0.0.1"});
        listening(rooms.Port());
    });
    RoomPair pair(fmt::format("127.0.0.1:{}", starved.Port()), {"", ""});
    EXPECT_TRUE(pair.Exchange(RELAY_SECONDS));
    EXPECT_TRUE(pair.Exchange(RELAY_SECONDS));
}

}  // namespace
}  // namespace brimbo
