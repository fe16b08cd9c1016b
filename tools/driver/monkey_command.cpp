#include <nlohmann/json.hpp>

#include "base/data_node.h"
#include "commands.h"
#include "engine/scene/time.h"
#include "figures.h"
#include "scenario/memory_use.h"
#include "scenario/monkey/monkey_run.h"

namespace brimbo {
namespace {

Json ToJson(const MonkeyReport& report) {
    Json line = {{"game_seconds", std::lround(Time::Now())},
                 {"presses", report.presses},
                 {"windows", report.windows.size()},
                 {"controls", report.controls.size()},
                 {"matches_begun", report.matchesBegun},
                 {"matches_finished", report.matchesFinished},
                 {"errors", report.errors},
                 {"refusals", report.refusals},
                 {"peak_mb", std::lround(PeakMegabytes())}};
    for (const MonkeyReport::Memory& memory : report.memory) line["heap_kb"].push_back(memory.heapKilobytes);
    for (const MonkeyReport::Memory& memory : report.memory) line["objects"].push_back(memory.objects);
    return line;
}

}  // namespace

int MonkeyCommand::Run() const {
    Log::Threshold(Log::Level::FAULT);
    const MonkeyReport report = MonkeyRun{seed, minutes, veteran, failures, render}.Play();
    Json line = {{"seed", seed}};
    line.update(ToJson(report));
    if (names) line.update({{"window_names", report.windows}, {"control_names", report.controls}});
    Print(line);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace brimbo
