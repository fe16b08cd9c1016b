// Two real games meet on the real brimbo-server and play a match in real time, with a bot at each pad. A proxy in front
// of each counts its datagrams, and each watches how smoothly the other's figures and the ball move.
#include <CLI/CLI.hpp>
#include <thread>

#include "app/install.h"
#include "base/program.h"
#include "match/flow/play_manager.h"
#include "scenario/measuring.h"
#include "scenario/online/online_venue.h"

namespace brimbo {
namespace {

constexpr double MAX_BYTES_PER_SECOND = 4000;

struct Reading {
    Stopwatch age;
    size_t bytesUp;
    size_t bytesDown;
};

Reading ReadWire(OnlinePlayer& player) {
    return player.Do([] {
        const LossyProxy& wire = Seat::Here().Wire();
        return Reading{{}, wire.BytesUp(), wire.BytesDown()};
    });
}

std::string AsJson(const Jolts& jolts) {
    return fmt::format(R"({{"p99":{:.2f},"max":{:.2f}}})", jolts.p99, jolts.worst);
}

std::string AsJson(const MotionReport& motion) {
    return fmt::format(R"({{"own_figures":{},"copied_figures":{},"own_ball":{},"copied_ball":{},"handed_ball":{}}})",
                       AsJson(motion.ownFigures), AsJson(motion.copiedFigures), AsJson(motion.ownBall),
                       AsJson(motion.copiedBall), AsJson(motion.handedBall));
}

/// Prints the player's line, and returns whether they kept to the target.
bool Report(OnlinePlayer& player, const Reading& start) {
    const Reading end = ReadWire(player);
    const double seconds = start.age.Seconds();
    const double up = static_cast<double>(end.bytesUp - start.bytesUp) / seconds;
    const double down = static_cast<double>(end.bytesDown - start.bytesDown) / seconds;
    const MotionReport motion = player.Do([] { return Seat::Here().Motion().Report(); });
    fmt::print(R"({{"player":"{}","seconds":{:.0f},"up_bytes_per_second":{:.0f},"down_bytes_per_second":{:.0f},)"
               R"("hand_overs":{},"jolts":{}}})"
               "\n",
               player.Name(), seconds, up, down, motion.handOvers, AsJson(motion));
    return std::max(up, down) <= MAX_BYTES_PER_SECOND && player.Faults().empty();
}

int Measure(NetworkConditions network, double seconds) {
    OnlineVenue venue;
    OnlinePlayer& master = venue.Add("Master", network);
    OnlinePlayer& guest = venue.Add("Guest", network);
    for (OnlinePlayer* player : {&master, &guest}) player->OpenLeagues();
    MeetByCode(master, guest);
    master.AwaitPlay();

    const Reading masterAtStart = ReadWire(master);
    const Reading guestAtStart = ReadWire(guest);
    while (masterAtStart.age.Seconds() < seconds && !master.Do([] { return PlayManager::GetGameOver(); })) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    const bool masterPasses = Report(master, masterAtStart);
    return Report(guest, guestAtStart) && masterPasses ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
    double seconds = 150;
    bool poor = false;
    uint64_t seed = 1;
    CLI::App line("Measures a match between two games. Fails above 4 kB/s either way, IP and UDP headers included.");
    line.add_option("--seconds", seconds, "The longest they play")->check(CLI::PositiveNumber)->capture_default_str();
    line.add_flag("--poor", poor, "Each is 150 ms from the server and back, with jitter and 5% loss");
    line.add_option("--seed", seed, "For the bots and the losses")->capture_default_str();
    CLI11_PARSE(line, argc, argv);

    NetworkConditions network = poor ? POOR_NETWORK : NetworkConditions{};
    network.seed = seed;
    InstallGame();
    return Measure(network, seconds);
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-match-benchmark", [=] { return brimbo::Run(argc, argv); });
}
