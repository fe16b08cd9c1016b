#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "base/data_node.h"
#include "base/log.h"
#include "commands.h"
#include "figures.h"
#include "foundation/enum_names.h"
#include "scenario/match/match_statistics.h"
#include "scenario/memory_use.h"

namespace brimbo {
namespace {

Json ToJson(const MatchReport& report) {
    Json line = {{"seed", report.setup.seed},
                 {"home_goals", report.homeGoals},
                 {"away_goals", report.awayGoals},
                 {"frames", report.frames},
                 {"game_seconds", Rounded(report.GameSeconds())},
                 {"wall_seconds", Rounded(report.wallSeconds)},
                 {"errors", report.errors.size()},
                 {"state_hash", fmt::format("{:016x}", report.facts.stateHash)}};
    if (!report.frameTimes.milliseconds.empty()) line.update(ToJson(report.frameTimes));
    line["cpu_seconds"] = Rounded(report.cpuSeconds);
    line["peak_mb"] = Rounded(PeakMegabytes());
    line["heap_kb"] = HeapKilobytes();
    return line;
}

Json Records(const MatchStatistics& statistics) {
    Json records;
    for (size_t level = 0; level < statistics.records.size(); ++level) {
        const auto [won, drawn, lost] = statistics.records[level];
        records[std::string(EnumName(static_cast<MATCH_LEVEL>(level)))] = {won, drawn, lost};
    }
    return records;
}

Json ToJson(const MatchStatistics& statistics) {
    return {{"matches", statistics.matches},
            {"errors", statistics.errors},
            {"goals_per_match", Rounded(statistics.PerMatch(statistics.goals))},
            {"kicks_per_match", Rounded(statistics.PerMatch(statistics.shots))},
            {"knock_downs_per_match", Rounded(statistics.PerMatch(statistics.knockDowns))},
            {"turnovers_per_match", Rounded(statistics.PerMatch(statistics.turnovers))},
            {"play_seconds_per_match", Rounded(statistics.PerMatch(statistics.playSeconds))},
            {"seconds_per_match", Rounded(statistics.PerMatch(statistics.gameSeconds))},
            {"longest_untouched_seconds", Rounded(statistics.longestUntouched)},
            {"longest_held_seconds", Rounded(statistics.longestHeld)},
            {"won_drawn_lost", Records(statistics)},
            {"burning_times", statistics.burningTimes},
            {"injury_times", statistics.injuryTimes},
            {"skills", statistics.skills},
            {"items", statistics.items},
            {"times_real_time", std::lround(statistics.gameSeconds / statistics.wallSeconds)},
            {"times_real_time_by_cpu", std::lround(statistics.gameSeconds / statistics.cpuSeconds)},
            {"peak_mb", Rounded(PeakMegabytes())},
            {"shortfalls", statistics.Shortfalls()}};
}

}  // namespace

int MatchCommand::Run() const {
    const MatchViewing viewing{render, shots};
    if (!shots.empty()) std::filesystem::create_directories(shots);
    MatchVenue venue({.display = render || !shots.empty() ? Display::OFFSCREEN : Display::NONE});

    MatchStatistics totals;
    for (int match = 0; match < count; ++match) {
        const MatchReport report = PlayBotMatch(venue, MatchSetup::ForSeed(seed + match), viewing);
        for (const std::string& incident : report.facts.incidents)
            Log::Error("seed {}, {}", report.setup.seed, incident);
        Print(ToJson(report));
        totals.Add(report);
    }
    if (statistics) Print(ToJson(totals));
    const bool sound = statistics ? totals.Shortfalls().empty() : totals.errors == 0;
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace brimbo
