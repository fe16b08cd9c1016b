#include "figures.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "scenario/measuring.h"

namespace brimbo {

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Json ToJson(const FrameTimes& times) {
    return {{"frame_ms_p50", Rounded(Percentile(times.milliseconds, 50))},
            {"frame_ms_p99", Rounded(Percentile(times.milliseconds, 99))},
            {"frame_ms_max", Rounded(Percentile(times.milliseconds, 100))},
            {"draw_calls", times.mostDrawCalls}};
}

void Print(const Json& line) {
    // What the monkey typed may come back in an error, torn characters and all.
    fmt::print("{}\n", line.dump(-1, ' ', false, Json::error_handler_t::replace));
    std::fflush(stdout);
}

}  // namespace brimbo
