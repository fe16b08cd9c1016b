// Players change their balances as fast as the real brimbo-server answers them over TLS. The server is then killed
// without warning, and what it has on disk must be exactly what it answered.
#include <CLI/CLI.hpp>
#include <deque>
#include <thread>

#include "base/file.h"
#include "base/program.h"
#include "protocol/backend/economy_calls.h"
#include "scenario/backend_caller.h"
#include "scenario/measuring.h"
#include "scenario/server_process.h"
#include "server/operator_desk.h"
#include "server/store/players.h"

namespace brimbo {
namespace {

constexpr double MIN_CHANGES_PER_SECOND = 1000;
constexpr double MAX_P99_MS = 50;

struct Player {
    std::string id;
    int coins = 0;  // by its own count
    int errors = 0;
    std::vector<double> latenciesMs;
};

// Earns twice and spends once, over and over.
void Play(BackendCaller& caller, Player& player, double seconds) {
    const Stopwatch playing;
    for (int turn = 0; playing.Seconds() < seconds; ++turn) {
        const int change = turn % 3 == 2 ? -5 : 7;
        const Stopwatch call;
        // Under an operation id, as the game sends them, so that each keeps its answer.
        const std::string operation = fmt::format("{:0>16}{:016x}", player.id.substr(0, 16), turn);
        const auto error =
            change > 0 ? caller.ErrorOf(backend::AddCurrency{{backend::COIN_CURRENCY, change, operation}})
                       : caller.ErrorOf(backend::SubtractCurrency{{backend::COIN_CURRENCY, -change, operation}});
        player.latenciesMs.push_back(call.Milliseconds());
        if (error) {
            ++player.errors;
        } else {
            player.coins += change;
        }
    }
}

std::vector<Player> Load(const ServerAccess& server, int clients, double seconds) {
    std::vector<Player> players(clients);
    std::deque<BackendCaller> callers;
    // Each from an address of its own, as players are.
    for (int i = 0; i < clients; ++i) {
        players[i].id = callers.emplace_back(server, fmt::format("127.0.{}.{}", 1 + i / 250, 1 + i % 250))
                            .Join(fmt::format("ZOT-{}", i));
    }

    std::vector<std::jthread> threads(clients);
    for (int i = 0; i < clients; ++i)
        threads[i] = std::jthread(Play, std::ref(callers[i]), std::ref(players[i]), seconds);
    threads.clear();
    return players;
}

bool BalancesAddUp(const std::filesystem::path& home, const std::vector<Player>& players) {
    return server::OperatorDesk(home).Database().Transact([&](server::Transaction& db) {
        return std::ranges::all_of(players,
                                   [&](const Player& each) { return ReadWallet(db, each.id).coins == each.coins; });
    });
}

int Measure(int clients, double seconds) {
    const TemporaryFolder home;
    // They all come from this machine's address, and the server may still count a connection that it has just closed
    // when its player opens the next.
    ServerProcess server(home.Path(), "127.0.0.1", {"--connections-per-address", std::to_string(2 * clients)});
    const std::vector<Player> players = Load(server.Access(), clients, seconds);
    server.Process().Kill();

    std::vector<double> latencies;
    int errors = 0;
    for (const Player& player : players) {
        latencies.insert(latencies.end(), player.latenciesMs.begin(), player.latenciesMs.end());
        errors += player.errors;
    }
    const double rate = (static_cast<double>(latencies.size()) - errors) / seconds;
    const double p99 = Percentile(latencies, 99);
    const bool addUp = BalancesAddUp(home.Path(), players);
    fmt::print(R"({{"clients":{},"seconds":{},"changes_per_second":{:.0f},"p50_ms":{:.2f},"p99_ms":{:.2f},)"
               R"("errors":{},"balances_add_up":{}}})"
               "\n",
               clients, seconds, rate, Percentile(latencies, 50), p99, errors, addUp);
    return rate >= MIN_CHANGES_PER_SECOND && p99 <= MAX_P99_MS && errors == 0 && addUp ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
    int clients = 32;
    double seconds = 10;
    CLI::App line("Measures durable currency changes over TLS. Fails below 1,000 a second or above a p99 of 50 ms.");
    line.add_option("--clients", clients, "Players at once")->check(CLI::PositiveNumber)->capture_default_str();
    line.add_option("--seconds", seconds, "How long they play")->check(CLI::PositiveNumber)->capture_default_str();
    CLI11_PARSE(line, argc, argv);
    return Measure(clients, seconds);
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-backend-benchmark", [=] { return brimbo::Run(argc, argv); });
}
