// Honest players call the real brimbo-server on connections that they keep alive, alone and beside a neighbour whose
// handshakes are broken, and count the calls that were cut; then a neighbour floods a server that may open only 1,024
// descriptors with bare connections. A line of JSON for each.
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <mutex>
#include <thread>

#include "base/file.h"
#include "base/program.h"
#include "base/text.h"
#include "online/backend/backend_wire.h"
#include "protocol/backend/account_calls.h"
#include "protocol/backend/economy_calls.h"
#include "scenario/backend_caller.h"
#include "scenario/broken_hellos.h"
#include "scenario/hostile_peer.h"
#include "scenario/measuring.h"
#include "scenario/online/hand_made_peer.h"
#include "scenario/process_usage.h"
#include "scenario/room_pair.h"
#include "scenario/server_process.h"

namespace brimbo {
namespace {

using namespace std::chrono_literals;

constexpr auto ANSWER_WAIT = 15s;  // as long as the game waits
constexpr auto PAUSE = 10ms;       // longer than a worker keeps a connection for the next call
constexpr int SESSION_CALLS = 25;  // what a game calls on one connection before it goes
constexpr rlim_t OPEN_FILES = 1'024;
constexpr int FLOOD_ADDRESSES = 64;
constexpr int FLOOD_CONNECTIONS = 1'020;
constexpr double FLOOD_SECONDS = 5;
constexpr double SIGN_IN_SECONDS = 10;
constexpr double RELAY_SECONDS = 2;  // past this, a word between two players in a room counts as lost
constexpr auto RELAY_PACE = 50ms;    // a word each way at a time, as often as a match sends its states

// A call as the game's client sends it, written out by hand.
std::string Written(const HttpRequest& request) {
    const std::string path = request.url.substr(request.url.find('/', request.url.find("//") + 2));
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
        path, request.authorization, request.contentType, request.body->size(), *request.body);
}

// Changes coins, asks for a room ticket and reads the inventory, by turns.
std::string Call(const ServerAccess& server, const std::string& ticket, const std::string& player, int turn) {
    const std::string operation = fmt::format("{:0>16}{:016x}", player.substr(0, 16), turn);
    switch (turn % 3) {
        case 0:
            return Written(BackendRequest(server, ticket, backend::AddCurrency::NAME,
                                          EncodeMessage(backend::AddCurrency{{backend::COIN_CURRENCY, 1, operation}})));
        case 1: return Written(BackendRequest(server, ticket, backend::GetRoomTicket::NAME, "{}"));
        default: return Written(BackendRequest(server, ticket, backend::GetInventory::NAME, "{}"));
    }
}

struct Tally {
    std::mutex lock;
    int calls = 0;
    int cut = 0;      // no whole answer
    int refused = 0;  // an answer other than 200
};

// A session's calls on one kept-alive connection, each second one at once and the others after a pause, which then
// drops the connection without a word, as a game that quits or loses its network does. A connection that was cut
// or closed is made again; only a cut counts.
void Play(const ServerProcess& process, const std::string& from, int calls, Tally& tally) {
    const ServerAccess& server = process.Access();
    BackendCaller caller(server, from);
    const std::string player = caller.Join("ZOT-" + from);
    std::unique_ptr<HostilePeer> peer;
    int cut = 0;
    int refused = 0;
    for (int turn = 0; turn < calls; ++turn) {
        if (turn % SESSION_CALLS == 0) peer = std::make_unique<HostilePeer>(from, process.HttpsPort());
        if (turn % 2 == 0) std::this_thread::sleep_for(PAUSE);
        const bool sent =
            peer->Handshake(ANSWER_WAIT) && peer->Send(peer->Seal(Call(server, caller.ticket, player, turn)));
        const std::string answer = sent ? peer->ReceiveAnswer(ANSWER_WAIT) : "";
        const bool answered = answer.find("\r\n\r\n") != std::string::npos;
        cut += !answered;
        refused += answered && !answer.starts_with("HTTP/1.1 200");
        // After its last call a connection is closed, as the answer says.
        if (!answered || Text::ToLower(answer).find("\r\nconnection: close\r\n") != std::string::npos) {
            peer = std::make_unique<HostilePeer>(from, process.HttpsPort());
        }
    }
    const std::scoped_lock lock(tally.lock);
    tally.calls += calls;
    tally.cut += cut;
    tally.refused += refused;
}

void KeptAlive(int players, int calls, bool beside) {
    const TemporaryFolder home;
    ServerProcess server(home.Path());
    int hellos = 0;
    std::jthread stranger;
    if (beside) {
        stranger = std::jthread(
            [&](const std::stop_token& stop) { hellos = SendBrokenHellos("127.0.0.2", server.HttpsPort(), stop); });
    }
    Tally tally;
    const Stopwatch clock;
    {
        std::vector<std::jthread> playing;
        playing.reserve(players);
        for (int i = 0; i < players; ++i) {
            playing.emplace_back(Play, std::cref(server), fmt::format("127.0.5.{}", 1 + i), calls / players,
                                 std::ref(tally));
        }
    }
    const double seconds = clock.Seconds();
    stranger = {};
    fmt::print(R"({{"attack":"{}","players":{},"calls":{},"cut":{},"refused":{},"broken_hellos":{},"seconds":{:.1f}}})"
               "\n",
               beside ? "broken hellos" : "none", players, tally.calls, tally.cut, tally.refused, hellos, seconds);
}

// Seconds until an honest player is signed in, trying again at once after each failure; nothing when it never is.
std::optional<double> SignInSeconds(const ServerAccess& server, const std::string& customId) {
    const Stopwatch trying;
    while (trying.Seconds() < SIGN_IN_SECONDS) {
        HttpRequest request = BackendRequest(server, "", backend::SignInWithCustomId::NAME,
                                             EncodeMessage(backend::SignInWithCustomId{{customId, true}}));
        request.timeout = std::chrono::milliseconds(static_cast<int>(1000 * (SIGN_IN_SECONDS - trying.Seconds())) + 1);
        if (HttpClient().Send(request).Succeeded()) return trying.Seconds();
    }
    return std::nullopt;
}

std::string Json(std::optional<double> value) {
    return value ? fmt::format("{:.2f}", *value) : "null";
}

// The slowest exchange of words each way between two players in a room, in milliseconds, at a match's pace for that
// long; nothing when any was lost.
std::optional<double> WorstRelay(RoomPair& pair, double seconds) {
    const Stopwatch clock;
    double worst = 0;
    for (auto next = std::chrono::steady_clock::now(); clock.Seconds() < seconds; next += RELAY_PACE) {
        std::this_thread::sleep_until(next);
        const std::optional<double> took = pair.Exchange(RELAY_SECONDS);
        if (!took) return std::nullopt;
        worst = std::max(worst, *took);
    }
    return worst * 1000;
}

void DescriptorFlood() {
    const TemporaryFolder home;
    ServerProcess server(home.Path(), "127.0.0.1", {}, rlimit{OPEN_FILES, OPEN_FILES});
    const pid_t process = server.Process().Id();
    RoomPair pair(server.Access());
    std::optional<double> during;
    std::optional<double> relay;
    bool roomsAnswered = false;
    double cores = 0;
    {
        std::vector<std::unique_ptr<HostilePeer>> flood;
        flood.reserve(FLOOD_CONNECTIONS);
        for (int i = 0; i < FLOOD_CONNECTIONS; ++i) {
            flood.push_back(
                std::make_unique<HostilePeer>(fmt::format("127.0.6.{}", 1 + i % FLOOD_ADDRESSES), server.HttpsPort()));
        }
        const Stopwatch held;
        const double before = ProcessCpuSeconds(process);
        roomsAnswered = HandMade::HearsCookie({HandMade::Loopback(0, 0), static_cast<enet_uint16>(server.RoomsPort())});
        during = SignInSeconds(server.Access(), "ZOT-during");
        relay = WorstRelay(pair, FLOOD_SECONDS - held.Seconds());
        cores = (ProcessCpuSeconds(process) - before) / held.Seconds();
    }
    const std::optional<double> after = SignInSeconds(server.Access(), "ZOT-after");
    fmt::print(R"({{"attack":"descriptor flood","open_files":{},"connections":{},"addresses":{},"server_cores":{:.2f},)"
               R"("rooms_answered":{},"relay_worst_ms":{},"sign_in_during_s":{},"sign_in_after_s":{},"alive":{}}})"
               "\n",
               OPEN_FILES, FLOOD_CONNECTIONS, FLOOD_ADDRESSES, cores, roomsAnswered, Json(relay), Json(during),
               Json(after), server.Process().IsRunning());
}

int Run(int argc, char** argv) {
    int players = 16;
    int calls = 20'000;
    CLI::App line("Counts honest kept-alive calls cut, alone and beside broken handshakes, and floods descriptors.");
    line.add_option("--players", players, "Honest players at once")->check(CLI::Range(1, 250))->capture_default_str();
    line.add_option("--calls", calls, "Their calls together")->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(line, argc, argv);
    KeptAlive(players, calls, false);
    KeptAlive(players, calls, true);
    DescriptorFlood();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-hostile-tls", [=] { return brimbo::Run(argc, argv); });
}
