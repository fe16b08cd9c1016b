// A hostile neighbour on one address, or spread over many, trickles TLS handshakes into the real brimbo-server, a byte
// every two seconds, and reconnects whenever one is cut; another, on addresses of its own, trickles requests after
// normal handshakes; or it sends garbage inside TLS after handshakes of its own. Meanwhile honest players sign in and
// call the backends from another address.
#include <poll.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "base/file.h"
#include "base/program.h"
#include "base/text.h"
#include "benchmarks/handshakes_in_memory.h"
#include "protocol/backend/data_calls.h"
#include "protocol/backend/economy_calls.h"
#include "scenario/backend_caller.h"
#include "scenario/hostile_peer.h"
#include "scenario/measuring.h"
#include "scenario/process_usage.h"
#include "scenario/server_process.h"
#include "scenario/tls_garbage.h"
#include "server/backend/backend_limits.h"
#include "server/https/connection_limits.h"

namespace brimbo {
namespace {

using namespace std::chrono_literals;

constexpr auto TRICKLE = 2s;
constexpr auto CHURN_ROUND = 100ms;
constexpr auto STALL_ROUND = 1s;
constexpr const char* NEIGHBOUR = "127.0.0.2";
constexpr double IN_MEMORY_SECONDS = 3;

// The neighbour's own address, or one of many.
// The trickle's address among `addresses` of its kind: one alone, or a block of loopback that begins at 127.0.`block`.
std::string AddressOf(int trickle, int addresses, std::string_view alone, int block) {
    return addresses == 1
               ? std::string(alone)
               : fmt::format("127.0.{}.{}", block + trickle % addresses / 250, 1 + trickle % addresses % 250);
}

int PortOf(const ServerAccess& server) {
    return *Text::Parse<int>(Text::Split(Text::Split(server.backendUrl, ':')[2], '/')[0]);
}

// One connection that sends its bytes one at a time, and counts how long it lasted once it is cut.
struct Trickle {
    std::string from;
    std::unique_ptr<HostilePeer> peer;
    std::string bytes;
    size_t sent = 0;
    Stopwatch since;
};

struct Neighbour {
    std::vector<double> handshakeLives;  // of those that were cut, seconds from connect
    std::vector<double> requestLives;    // of those that were cut, seconds from their first byte
    int refused = 0;                     // connects that failed
};

// A connection from the address, or none when the server refused it.
std::unique_ptr<HostilePeer> Connect(const std::string& from, int port) {
    try {
        return std::make_unique<HostilePeer>(from, port);
    } catch (const std::system_error&) {
        return nullptr;
    }
}

bool Reconnect(Trickle& trickle, int port, const std::string& bytes) {
    std::unique_ptr<HostilePeer> peer = Connect(trickle.from, port);
    const bool connected = peer != nullptr;
    if (connected) trickle = {trickle.from, std::move(peer), bytes};
    return connected;
}

// Sends the next byte of each request, in turn, until it is cut. Each is noticed at its next byte.
void TrickleRequests(std::vector<Trickle>& requests, Neighbour& neighbour) {
    for (Trickle& request : requests) {
        if (!request.peer) continue;
        if (request.sent == 0) request.since = {};
        if (request.peer->WaitForCut(0ms)) {
            neighbour.requestLives.push_back(request.since.Seconds());
            request.peer.reset();
            continue;
        }
        request.peer->Send(request.bytes.substr(request.sent++ % request.bytes.size(), 1));
    }
}

// Sends the next byte of each, in turn, and replaces a handshake that was cut.
void TrickleAll(int port, std::vector<Trickle>& hellos, std::vector<Trickle>& requests, Neighbour& neighbour,
                const std::stop_token& stop) {
    const std::string hello = HostilePeer::ClientHello();
    while (!stop.stop_requested()) {
        for (Trickle& each : hellos) {
            if (each.peer && each.peer->WaitForCut(0ms)) {
                neighbour.handshakeLives.push_back(each.since.Seconds());
                each.peer.reset();
            }
            if (!each.peer && !Reconnect(each, port, hello)) {
                ++neighbour.refused;
                continue;
            }
            each.peer->Send(each.bytes.substr(each.sent++ % each.bytes.size(), 1));
        }
        TrickleRequests(requests, neighbour);
        std::this_thread::sleep_for(TRICKLE);
    }
}

// Each of `hellos` connections sends a whole ClientHello in a few pieces, a round apart, then hangs up and connects
// again: every hello costs the server a key exchange and a signature. Counts the hellos sent.
void Churn(int port, std::vector<Trickle>& hellos, int& sent, int& refused, const std::stop_token& stop) {
    constexpr size_t PIECES = 4;
    const std::string hello = HostilePeer::ClientHello();
    const size_t piece = (hello.size() + PIECES - 1) / PIECES;
    while (!stop.stop_requested()) {
        for (Trickle& each : hellos) {
            if (!each.peer && !Reconnect(each, port, hello)) ++refused;
            if (!each.peer) continue;
            each.peer->Send(each.bytes.substr(each.sent, piece));
            each.sent += piece;
            if (each.sent >= hello.size()) ++sent, each.peer.reset();
        }
        std::this_thread::sleep_for(CHURN_ROUND);
    }
}

// A player of the address whose data is near a newcomer's bound, signed in: the ticket.
std::string FilledAccount(const ServerAccess& server, const std::string& from) {
    constexpr int KEYS = 6;
    BackendCaller caller(server, from);
    caller.Join("STALL-" + from);
    TextMap data;
    for (int key = 0; key < KEYS; ++key)
        data[fmt::format("notes{}", key)] = std::string(server::UserDataShape().valueBytes, 'x');
    caller.Must(backend::UpdateUserData{{data}});
    return caller.ticket;
}

// The game's request for the player's data, as many times in one go as a connection may ask.
std::string AskForData(const ServerAccess& server, const std::string& ticket) {
    const std::string body = EncodeMessage(backend::GetUserData{});
    const std::string path = server.backendUrl.substr(server.backendUrl.find('/', std::string_view("https://").size()));
    const std::string one = fmt::format(
        "POST {}/GetUserData HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}{}\r\n"
        "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
        path, backend::TICKET_SCHEME, ticket, body.size(), body);
    std::string all;
    for (size_t i = 0; i < server::HttpsLimits().requestsPerConnection; ++i) all += one;
    return all;
}

// Connections that each ask for their data over and over and never read a byte of the answers, from one address. A
// new one is tried each round, and none is ever closed: the server must end them, and free its workers, itself.
struct Stalled {
    std::string from;
    std::string asks;
    std::vector<std::unique_ptr<HostilePeer>> peers;
};

void StallOne(int port, Stalled& stalled, int& made) {
    std::unique_ptr<HostilePeer> peer = Connect(stalled.from, port);
    if (!peer || !peer->Handshake(2s) || !peer->Send(peer->Seal(stalled.asks))) return;
    stalled.peers.push_back(std::move(peer));
    ++made;
}

// `count` tries a round, spread over the addresses, as long as the thread runs.
void Stall(const ServerAccess& server, std::vector<Stalled>& stalled, int count, int& made,
           const std::stop_token& stop) {
    for (Stalled& each : stalled) each.asks = AskForData(server, FilledAccount(server, each.from));
    while (!stop.stop_requested()) {
        for (int i = 0; i < count; ++i) StallOne(PortOf(server), stalled[i % stalled.size()], made);
        std::this_thread::sleep_for(STALL_ROUND);
    }
}

// Full handshakes as fast as `clients` threads can make them, each from an address of its own.
double HandshakesPerSecond(int port, int clients, double seconds) {
    std::atomic<int> made = 0;
    const Stopwatch running;
    {
        std::vector<std::jthread> threads;
        threads.reserve(clients);
        for (int i = 0; i < clients; ++i) {
            threads.emplace_back([&, from = fmt::format("127.0.30.{}", 1 + i)] {
                while (running.Seconds() < seconds) made += HostilePeer(from, port).Handshake(2s);
            });
        }
    }
    return made / running.Seconds();
}

struct Honest {
    std::mutex lock;
    std::vector<double> signIns;  // seconds
    int failures = 0;
    int calls = 0;
};

// A player signs in again and again, each time on a connection of its own, and makes a call. Only the first sign-in
// makes the account: an address may make only a few.
void Play(const ServerAccess& server, int player, double seconds, Honest& honest) {
    const Stopwatch playing;
    while (playing.Seconds() < seconds) {
        BackendCaller caller(server);
        const Stopwatch signIn;
        const bool joined = !caller.ErrorOf(backend::SignInWithCustomId{{fmt::format("ZOT-{}", player), true}});
        const double took = signIn.Seconds();
        const bool called = joined && !caller.ErrorOf(backend::AddCurrency{{backend::COIN_CURRENCY, 1}});
        const std::scoped_lock lock(honest.lock);
        honest.signIns.push_back(took);
        honest.failures += !joined + (joined && !called);
        honest.calls += joined + called;
    }
}

// Shaken hands with first, while the server still has threads for it.
Trickle TrickledRequest(int port, const std::string& from) {
    Trickle request{from, std::make_unique<HostilePeer>(from, port)};
    if (!request.peer->Handshake(10s)) throw std::runtime_error("the server did not shake hands");
    request.bytes = request.peer->Seal(
        "POST /backend/GetInventory HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Length: 2\r\n\r\n{}");
    return request;
}

void PlayAll(const ServerAccess& server, int players, double seconds, Honest& honest) {
    std::vector<std::jthread> playing;
    playing.reserve(players);
    for (int i = 0; i < players; ++i) playing.emplace_back(Play, std::cref(server), i, seconds, std::ref(honest));
}

struct Attack {
    int trickles = 130;
    int requests = 1;
    int addresses = 1;
    int churns = 0;
    int players = 4;
    double seconds = 30;
    double maxSignInSeconds = 3;
    int loops = 0;  // the server's own choice
    int handshakers = 0;
    int held = 0;  // connections trickling hellos while handshakes are counted
    int stalled = 0;
    std::string garbage;  // sent after handshakes, by `garbageConnections` connections over `addresses` addresses
    int garbageConnections = 16;
};

std::vector<std::string> ServerOptionsOf(const Attack& attack) {
    std::vector<std::string> options{"--connections-per-address", attack.handshakers ? "100000" : "16"};
    if (attack.loops) options.insert(options.end(), {"--https-loops", std::to_string(attack.loops)});
    return options;
}

// Hellos trickled from `count` connections over `addresses` addresses, each opened again when it is cut, for as long as
// the thread runs: connections that the server's loops hold.
std::jthread HoldHellos(int port, int count, int addresses, Neighbour& neighbour) {
    if (count == 0) return {};
    auto hellos = std::make_shared<std::vector<Trickle>>(count);
    for (int i = 0; i < count; ++i) (*hellos)[i].from = AddressOf(i, addresses, NEIGHBOUR, 10);
    return std::jthread([port, hellos, &neighbour](const std::stop_token& stop) {
        std::vector<Trickle> none;
        TrickleAll(port, *hellos, none, neighbour, stop);
    });
}

// Only the rate of full handshakes, the neighbour being a crowd of eager clients, beside connections that the loops
// hold; then, for the TLS library's own share of it, the server's side of handshakes made in memory.
int MeasureHandshakes(const Attack& attack) {
    const TemporaryFolder home;
    ServerProcess server(home.Path(), "127.0.0.1", ServerOptionsOf(attack));
    const int port = PortOf(server.Access());
    Neighbour neighbour;
    std::jthread holding = HoldHellos(port, attack.held, attack.addresses, neighbour);
    if (attack.held) std::this_thread::sleep_for(TRICKLE);
    const CpuTime cpuBefore = ProcessCpuTime(server.Process().Id());
    const double rate = HandshakesPerSecond(port, attack.handshakers, attack.seconds);
    const CpuTime used = ProcessCpuTime(server.Process().Id()) - cpuBefore;
    const double cores = used.Seconds() / attack.seconds;
    const double kernelMicroseconds = 1e6 * used.system / (rate * attack.seconds);
    const int loops = attack.loops ? attack.loops : static_cast<int>(server::HttpsLimits().loops);
    fmt::print(R"({{"clients":{},"loops":{},"held":{},"seconds":{},"handshakes_per_second":{:.0f},"per_loop":{:.0f},)"
               R"("server_cores":{:.2f},"per_core":{:.0f},"kernel_us":{:.1f}}})"
               "\n",
               attack.handshakers, loops, attack.held, attack.seconds, rate, rate / loops, cores, rate / cores,
               kernelMicroseconds);
    if (attack.held) return EXIT_SUCCESS;
    const InMemoryHandshakes alone = MeasureInMemory(IN_MEMORY_SECONDS);
    fmt::print(R"({{"in_memory_us":{:.1f},"in_memory_per_core":{:.0f},"x25519_key_us":{:.1f}}})"
               "\n",
               alone.serverMicroseconds, 1e6 / alone.serverMicroseconds, alone.keyMicroseconds);
    return EXIT_SUCCESS;
}

// Connections that each send the garbage after a handshake, one after another, as long as the threads run.
std::vector<std::jthread> SendAllGarbage(GARBAGE kind, int port, const Attack& attack, GarbageTally& tally) {
    std::vector<std::jthread> sending;
    sending.reserve(attack.garbageConnections);
    for (int i = 0; i < attack.garbageConnections; ++i) {
        sending.emplace_back([kind, port, &tally, from = AddressOf(i, attack.addresses, "127.0.0.6", 80)](
                                 const std::stop_token& stop) { SendGarbage(kind, from, port, tally, stop); });
    }
    return sending;
}

// Honest players beside connections that send garbage after their handshakes.
int MeasureGarbage(const Attack& attack) {
    const std::optional<GARBAGE> kind = GarbageNamed(attack.garbage);
    if (!kind) throw std::invalid_argument("no such garbage: " + attack.garbage);
    const TemporaryFolder home;
    ServerProcess server(home.Path(), "127.0.0.1", ServerOptionsOf(attack));
    GarbageTally tally;
    std::vector<std::jthread> sending = SendAllGarbage(*kind, PortOf(server.Access()), attack, tally);
    std::this_thread::sleep_for(TRICKLE);
    Honest honest;
    const double cpuBefore = ProcessCpuSeconds(server.Process().Id());
    PlayAll(server.Access(), attack.players, attack.seconds, honest);
    const double cores = (ProcessCpuSeconds(server.Process().Id()) - cpuBefore) / attack.seconds;
    sending.clear();
    fmt::print(R"({{"garbage":"{}","connections":{},"addresses":{},"sign_ins":{},"sign_in_s_p50":{:.3f},)"
               R"("sign_in_s_p99":{:.3f},"sign_in_s_max":{:.3f},"failures":{},"garbage_mb":{:.1f},)"
               R"("garbage_connections_made":{},"server_cores":{:.2f},"server_peak_mb":{:.1f}}})"
               "\n",
               attack.garbage, attack.garbageConnections, attack.addresses, honest.signIns.size(),
               Percentile(honest.signIns, 50), Percentile(honest.signIns, 99), Percentile(honest.signIns, 100),
               honest.failures, tally.bytes / 1e6, tally.connections.load(), cores,
               ProcessMegabytes(server.Process().Id(), "VmHWM:"));
    const bool fast = Percentile(honest.signIns, 100) <= attack.maxSignInSeconds;
    return fast && honest.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Measure(const Attack& attack) {
    const auto [trickles, requestCount, addresses, churns, players, seconds, maxSignInSeconds, loops, handshakers, held,
                stalls, garbage, garbageConnections] = attack;
    if (handshakers) return MeasureHandshakes(attack);
    if (!garbage.empty()) return MeasureGarbage(attack);
    const TemporaryFolder home;
    ServerProcess server(home.Path(), "127.0.0.1", ServerOptionsOf(attack));
    const int port = PortOf(server.Access());
    std::vector<Trickle> requests;
    requests.reserve(requestCount);
    for (int i = 0; i < requestCount; ++i) {
        requests.push_back(TrickledRequest(port, AddressOf(i, addresses, "127.0.0.3", 20)));
    }
    std::vector<Trickle> hellos(trickles);
    for (int i = 0; i < trickles; ++i) hellos[i].from = AddressOf(i, addresses, NEIGHBOUR, 10);
    Neighbour neighbour;
    std::jthread hostile([&](const std::stop_token& stop) { TrickleAll(port, hellos, requests, neighbour, stop); });
    std::vector<Trickle> churned(churns);
    for (int i = 0; i < churns; ++i) churned[i].from = AddressOf(i, addresses, "127.0.0.4", 40);
    int churnedHellos = 0;
    std::jthread churning(
        [&](const std::stop_token& stop) { Churn(port, churned, churnedHellos, neighbour.refused, stop); });
    std::vector<Stalled> stalled(stalls ? addresses : 0);
    for (int i = 0; i < std::ssize(stalled); ++i) stalled[i].from = AddressOf(i, addresses, "127.0.0.5", 60);
    int stalledMade = 0;
    std::jthread stalling(
        [&](const std::stop_token& stop) { Stall(server.Access(), stalled, stalls, stalledMade, stop); });
    std::this_thread::sleep_for(2 * TRICKLE);
    Honest honest;
    const double cpuBefore = ProcessCpuSeconds(server.Process().Id());
    PlayAll(server.Access(), players, seconds, honest);
    const double cores = (ProcessCpuSeconds(server.Process().Id()) - cpuBefore) / seconds;
    hostile.request_stop();
    hostile.join();
    churning.request_stop();
    churning.join();
    stalling.request_stop();
    stalling.join();

    const double slowest = Percentile(honest.signIns, 100);
    // One still trickling is held for as long as the run.
    const double requestHeld = neighbour.requestLives.size() < requests.size()
                                   ? requests.front().since.Seconds()
                                   : Percentile(neighbour.requestLives, 100);
    fmt::print(
        R"({{"trickled_handshakes":{},"trickled_requests":{},"addresses":{},"players":{},"seconds":{},"sign_ins":{},)"
        R"("churned_hellos":{},"churned_hellos_per_second":{:.0f},)"
        R"("sign_in_s_p50":{:.3f},"sign_in_s_p99":{:.3f},"sign_in_s_max":{:.3f},"calls":{},"failures":{},)"
        R"("handshakes_cut":{},)"
        R"("handshake_cut_after_s_max":{:.1f},"refused_connects":{},"requests_cut":{},"request_held_s":{:.1f},)"
        R"("stalled_connections_made":{},"server_cores":{:.2f}}})"
        "\n",
        trickles, requestCount, addresses, players, seconds, honest.signIns.size(), churns, churnedHellos / seconds,
        Percentile(honest.signIns, 50), Percentile(honest.signIns, 99), slowest, honest.calls, honest.failures,
        neighbour.handshakeLives.size(), Percentile(neighbour.handshakeLives, 100), neighbour.refused,
        neighbour.requestLives.size(), requestHeld, stalledMade, cores);
    return slowest <= maxSignInSeconds && honest.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
    // A write to a connection that the server has reset must fail, not end the neighbour.
    std::signal(SIGPIPE, SIG_IGN);
    Attack attack;
    CLI::App line("Signs honest players in beside a neighbour who trickles handshakes. Fails when a sign-in is slow.");
    line.add_option("--trickles", attack.trickles, "Handshakes trickled at once")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    line.add_option("--requests", attack.requests, "Requests trickled at once, each after a handshake")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    line.add_option("--addresses", attack.addresses, "Over how many addresses, for each kind")
        ->check(CLI::Range(1, 2500))
        ->capture_default_str();
    line.add_option("--churns", attack.churns, "Connections that each send whole ClientHellos slowly and hang up")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    line.add_option("--loops", attack.loops, "The server's HTTPS loops, or 0 for its own choice")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    line.add_option("--handshake-rate", attack.handshakers,
                    "Only measure full handshakes a second, from this many clients at once")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    line.add_option("--held", attack.held,
                    "With --handshake-rate: connections from --addresses addresses that trickle hellos meanwhile")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    line.add_option("--stalled", attack.stalled,
                    "Connections tried each second from --addresses addresses, each asking for a large answer again "
                    "and again and never reading it, and never closed")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    line.add_option(
            "--garbage", attack.garbage,
            "Only honest players beside connections from --addresses addresses that each send this after "
            "their handshakes: key-updates, small-records, large-heads, trickled-body, unsent-bodies or large-bodies")
        ->capture_default_str();
    line.add_option("--garbage-connections", attack.garbageConnections, "With --garbage: how many at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    line.add_option("--players", attack.players, "Honest players at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    line.add_option("--seconds", attack.seconds, "How long they play")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    line.add_option("--max-sign-in", attack.maxSignInSeconds, "The slowest sign-in that passes, in seconds")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(line, argc, argv);
    return Measure(attack);
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-hostile-https", [=] { return brimbo::Run(argc, argv); });
}
