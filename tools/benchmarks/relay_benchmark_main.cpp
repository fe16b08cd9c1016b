// Fills a real room server with two-player rooms over loopback UDP and measures how long a state takes from one
// player to the other. The server runs in a child process, so that its time and memory are its own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <cstring>
#include <thread>

#include "base/program.h"
#include "protocol/rooms/room_messages.h"
#include "protocol/rooms/udp_host.h"
#include "scenario/measuring.h"
#include "server/rooms/room_server.h"

namespace brimbo {
namespace {

constexpr double TICK_SECONDS = 1.0 / 15;
constexpr double JOIN_SECONDS = 30;
constexpr double DRAIN_SECONDS = 0.5;
constexpr int OBJECTS_PER_PLAYER = 3;  // two characters and the ball
constexpr size_t BYTES_PER_OBJECT = 32;
constexpr double ARRIVALS_PER_SECOND = 2000;

double Seconds(timeval time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

/// The server in a process of its own, which ends when its pipe is closed.
class RoomServerProcess {
public:
    RoomServerProcess() {
        std::array<int, 2> up{};
        std::array<int, 2> down{};
        if (pipe(up.data()) != 0 || pipe(down.data()) != 0) throw std::runtime_error("cannot open a pipe");
        _pid = fork();
        if (_pid < 0) throw std::runtime_error("cannot fork");
        if (_pid == 0) {
            close(down[1]);
            Serve(up[1], down[0]);
        }
        close(up[1]);
        _lifeline = down[1];
        if (read(up[0], &_port, sizeof _port) != sizeof _port) throw std::runtime_error("the server did not start");
    }

    uint16_t Port() const { return _port; }

    rusage Stop() const {
        close(_lifeline);
        rusage usage{};
        wait4(_pid, nullptr, 0, &usage);
        return usage;
    }

private:
    [[noreturn]] static void Serve(int report, int lifeline) {
        // Every player comes from the one address.
        // All its players come from one address, which may make a room for each of them at once.
        const server::RoomServer server({.host = "127.0.0.1",
                                         .limits = {.connections = {.connectionsPerAddress = UdpHost::MAX_PEERS},
                                                    .roomsPerAddress = {.burst = UdpHost::MAX_PEERS}}});
        uint16_t port = server.Port();
        _exit(write(report, &port, sizeof port) > 0 && read(lifeline, &port, 1) == 0 ? 0 : 1);
    }

    pid_t _pid = 0;
    int _lifeline = -1;
    uint16_t _port = 0;
};

/// Every player, on one socket. An even peer makes a room and the next one joins it.
class Crowd final : UdpHost::Listener {
public:
    Crowd(uint16_t port, size_t players)
        : _server(*UdpAddress::Resolve("127.0.0.1", port)),
          _host(UdpAddress{_server.ip, 0}, players, RoomLimits::SERVER_MESSAGE_BYTES),
          _players(players) {}

    /// One by one, or all their keep-alives would fall due in the same instant ever after.
    void Join() {
        const double start = ProgramSeconds();
        for (size_t dialled = 0; _seated < _players.size(); _host.Service(1, *this)) {
            const auto due =
                std::min(_players.size(), static_cast<size_t>((ProgramSeconds() - start) * ARRIVALS_PER_SECOND));
            for (; dialled < due; ++dialled) _host.Connect(_server);
            if (ProgramSeconds() > start + JOIN_SECONDS)
                throw std::runtime_error(fmt::format("only {} got a room", _seated));
        }
    }

    /// The players' ticks are spread evenly, as those of real ones are.
    void Play(double seconds) {
        const double start = ProgramSeconds();
        const double spacing = TICK_SECONDS / static_cast<double>(_players.size());
        for (; ProgramSeconds() < start + seconds; _host.Service(1, *this)) {
            for (; start + static_cast<double>(sent) * spacing < ProgramSeconds(); ++sent)
                SendState(sent % _players.size());
        }
        while (ProgramSeconds() < start + seconds + DRAIN_SECONDS) _host.Service(1, *this);
    }

    size_t sent = 0;
    std::vector<double> delays;

private:
    void OnConnected(UdpHost::Peer peer) override { Send(peer, msg::Hello{.gameVersion = "benchmark"}); }
    void OnDisconnected(UdpHost::Peer peer) override { throw std::runtime_error(fmt::format("lost player {}", peer)); }

    void OnPacket(UdpHost::Peer peer, PacketView packet) override {
        const auto [sender, body] = msg::DecodeFromServer(packet);
        if (const auto* states = std::get_if<msg::States>(&body)) {
            double sentAt = 0;
            std::memcpy(&sentAt, states->objects.front().views.data(), sizeof sentAt);
            delays.push_back(ProgramSeconds() - sentAt);
        } else if (std::holds_alternative<msg::Joined>(body)) {
            Seat(peer, sender);
        } else if (std::holds_alternative<msg::Welcome>(body) || std::holds_alternative<msg::JoinFailed>(body)) {
            AskForRoom(peer);
        }
    }

    // A guest who is ahead of its host is refused, and asks again.
    void AskForRoom(UdpHost::Peer peer) {
        const std::string name = std::to_string(peer / 2);
        if (peer % 2 == 0) return Send(peer, msg::CreateRoom{.name = name});
        Send(peer, msg::JoinRoom{.name = name});
    }

    void Seat(UdpHost::Peer peer, PlayerId id) {
        _players[peer] = id;
        ++_seated;
        for (int i = 1; i <= OBJECTS_PER_PLAYER; ++i) Send(peer, msg::Spawn{id * OBJECT_IDS_PER_PLAYER + i});
    }

    void SendState(UdpHost::Peer peer) {
        msg::States states;
        for (int i = 1; i <= OBJECTS_PER_PLAYER; ++i) {
            states.objects.push_back({_players[peer] * OBJECT_IDS_PER_PLAYER + i, Packet(BYTES_PER_OBJECT)});
        }
        const double now = ProgramSeconds();
        std::memcpy(states.objects.front().views.data(), &now, sizeof now);
        _host.Send(peer, msg::Encode(states), Delivery::LOSSY);
    }

    void Send(UdpHost::Peer peer, const msg::FromClient& message) {
        _host.Send(peer, msg::Encode(message), Delivery::RELIABLE);
    }

    UdpAddress _server;
    UdpHost _host;
    std::vector<PlayerId> _players;
    size_t _seated = 0;
};

void Measure(size_t rooms, double seconds) {
    const RoomServerProcess server;
    const double start = ProgramSeconds();
    Crowd crowd(server.Port(), 2 * rooms);
    crowd.Join();
    crowd.Play(seconds);
    const double elapsed = ProgramSeconds() - start;
    const rusage usage = server.Stop();

    fmt::print(R"({{"rooms": {}, "states_sent": {}, "states_received": {}, "delay_ms_p50": {:.2f}, )"
               R"("delay_ms_p99": {:.2f}, "server_cores": {:.2f}, "server_mb": {:.1f}}})"
               "\n",
               rooms, crowd.sent, crowd.delays.size(), 1000 * Percentile(crowd.delays, 50),
               1000 * Percentile(crowd.delays, 99), (Seconds(usage.ru_utime) + Seconds(usage.ru_stime)) / elapsed,
               static_cast<double>(usage.ru_maxrss) / 1024);
}

int Run(int argc, char** argv) {
    CLI::App app("Measures the room server's relay delay under load, and prints one line of JSON.");
    size_t rooms = 1000;
    double seconds = 10;
    app.add_option("--rooms", rooms, "Two-player rooms")->check(CLI::Range(1, 2000))->capture_default_str();
    app.add_option("--seconds", seconds, "How long they play")->check(CLI::Range(1, 600))->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    Measure(rooms, seconds);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-relay-benchmark", [=] { return brimbo::Run(argc, argv); });
}
