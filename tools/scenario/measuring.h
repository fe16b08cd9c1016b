#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace brimbo {

/// Wall time since it was made.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// Wall time since the first call: the one clock of a benchmark's own timeline.
inline double ProgramSeconds() {
    static const Stopwatch run;
    return run.Seconds();
}

/// The sample that this per cent of them lie below: 50 is the median and 100 the largest. 0 when there are none.
template <class Number>
Number Percentile(std::vector<Number> samples, size_t percent) {
    if (samples.empty()) return 0;
    const auto ranked = samples.begin() + std::min(samples.size() * percent / 100, samples.size() - 1);
    std::ranges::nth_element(samples, ranked);
    return *ranked;
}

}  // namespace brimbo
