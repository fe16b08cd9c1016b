#include "figures.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace brimbo {

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Json ToJson(const FrameTimes& times) {
    return {{"frame_ms_p50", Rounded(times.Percentile(0.5))},
            {"frame_ms_p99", Rounded(times.Percentile(0.99))},
            {"frame_ms_max", Rounded(times.Percentile(1))},
            {"draw_calls", times.mostDrawCalls}};
}

void Print(const Json& line) {
    // What the monkey typed may come back in an error, torn characters and all.
    fmt::print("{}\n", line.dump(-1, ' ', false, Json::error_handler_t::replace));
    std::fflush(stdout);
}

}  // namespace brimbo
