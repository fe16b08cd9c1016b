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

std::string AsJson(Point p) {
    return fmt::format("[{:.2f},{:.2f},{:.2f}]", p[0], p[1], p[2]);
}

// Oldest first, a frame as [body, shown, holder, whose, clock, playback]: whose is 0 for theirs, 1 for ours and 2 for
// theirs held by ours; the clock is this client's, and playback the moment of the owner's that a copy shows.
std::string AsJson(const BallMoment& at) {
    std::string frames;
    for (const BallFrame& frame : at.frames) {
        const int whose = frame.ours ? 1 : frame.holderOurs ? 2 : 0;
        frames += fmt::format("{}[{},{},{},{},{:.3f},{:.3f}]", frames.empty() ? "" : ",", AsJson(frame.body),
                              AsJson(frame.shown), frame.holder, whose, frame.clock, frame.playback);
    }
    return fmt::format(R"({{"expected":{},"shot":{},"since_hand_over":{:.2f},"frames":[{}]}})", AsJson(at.expected),
                       at.frames.back().shot, at.sinceHandOver, frames);
}

std::string AsJson(const Jolts& jolts, bool traced = false) {
    const std::string at = traced ? fmt::format(R"(,"at":{})", AsJson(jolts.at)) : "";
    return fmt::format(R"({{"p99":{:.2f},"max":{:.2f}{}}})", jolts.p99, jolts.worst, at);
}

std::string AsJson(const MotionReport& motion, bool traced) {
    return fmt::format(R"({{"own_figures":{},"copied_figures":{},"own_ball":{},"copied_ball":{},"handed_ball":{}}})",
                       AsJson(motion.ownFigures), AsJson(motion.copiedFigures), AsJson(motion.ownBall, traced),
                       AsJson(motion.copiedBall, traced), AsJson(motion.handedBall, traced));
}

/// Prints the player's line, and returns whether they kept to the target.
bool Report(OnlinePlayer& player, const Reading& start, bool traced) {
    const Reading end = ReadWire(player);
    const double seconds = start.age.Seconds();
    const double up = static_cast<double>(end.bytesUp - start.bytesUp) / seconds;
    const double down = static_cast<double>(end.bytesDown - start.bytesDown) / seconds;
    const MotionReport motion = player.Do([] { return Seat::Here().Motion().Report(); });
    fmt::print(R"({{"player":"{}","seconds":{:.0f},"up_bytes_per_second":{:.0f},"down_bytes_per_second":{:.0f},)"
               R"("hand_overs":{},"restarts":{},"falls":{},"jolts":{}}})"
               "\n",
               player.Name(), seconds, up, down, motion.handOvers, motion.restarts, motion.falls,
               AsJson(motion, traced));
    std::fflush(stdout);
    return std::max(up, down) <= MAX_BYTES_PER_SECOND && player.Faults().empty();
}

struct Options {
    double seconds = 150;
    bool poor = false;
    uint64_t seed = 1;
    int matches = 1;
    bool traced = false;
};

bool Measure(NetworkConditions network, const Options& options) {
    OnlineVenue venue;
    OnlinePlayer& master = venue.Add("Master", network);
    OnlinePlayer& guest = venue.Add("Guest", network);
    for (OnlinePlayer* player : {&master, &guest}) player->OpenLeagues();
    MeetByCode(master, guest);
    master.AwaitPlay();

    const Reading masterAtStart = ReadWire(master);
    const Reading guestAtStart = ReadWire(guest);
    while (masterAtStart.age.Seconds() < options.seconds && !master.Do([] { return PlayManager::GetGameOver(); })) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    const bool masterPasses = Report(master, masterAtStart, options.traced);
    return Report(guest, guestAtStart, options.traced) && masterPasses;
}

/// Each match has a server and games of its own, and the next seeds.
int Soak(const Options& options) {
    bool passes = true;
    for (int match = 0; match < options.matches; ++match) {
        NetworkConditions network = options.poor ? POOR_NETWORK : NetworkConditions{};
        network.seed = options.seed + 2 * static_cast<uint64_t>(match);
        passes = Measure(network, options) && passes;
    }
    return passes ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App line("Measures a match between two games. Fails above 4 kB/s either way, IP and UDP headers included.");
    line.add_option("--seconds", options.seconds, "The longest they play")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    line.add_flag("--poor", options.poor, "Each is 150 ms from the server and back, with jitter and 5% loss");
    line.add_option("--seed", options.seed, "For the bots and the losses")->capture_default_str();
    line.add_option("--matches", options.matches, "One after another, each with a line a player")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    line.add_flag("--trace", options.traced, "Says what the ball was doing when it jolted most");
    CLI11_PARSE(line, argc, argv);

    InstallGame();
    return Soak(options);
}

}  // namespace
}  // namespace brimbo

int main(int argc, char** argv) {
    return brimbo::RunProgram("brimbo-match-benchmark", [=] { return brimbo::Run(argc, argv); });
}
