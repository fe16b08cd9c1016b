#include "scenario/process_usage.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/text.h"

namespace brimbo {

CpuTime ProcessCpuTime(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    if (!std::getline(stat, line)) return {};
    // The fields after the name, which is in brackets, start with the state; user and system time are 12th and 13th.
    const std::vector<std::string> fields = Text::Split(line.substr(line.rfind(')') + 2), ' ');
    const auto seconds = [&](size_t field) {
        return std::stod(fields.at(field)) / static_cast<double>(sysconf(_SC_CLK_TCK));
    };
    return {seconds(11), seconds(12)};
}

double ProcessCpuSeconds(pid_t process) {
    return ProcessCpuTime(process).Seconds();
}

double ProcessMegabytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

}  // namespace brimbo
