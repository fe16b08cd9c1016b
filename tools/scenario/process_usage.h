#pragma once

#include <sys/types.h>

#include <string_view>

namespace brimbo {

/// What another process has run so far on all its threads, in seconds.
struct CpuTime {
    double user = 0;
    double system = 0;  // in the kernel, on the process's behalf

    double Seconds() const { return user + system; }
    CpuTime operator-(const CpuTime& before) const { return {user - before.user, system - before.system}; }
};
/// Nothing once it has gone.
CpuTime ProcessCpuTime(pid_t process);
/// User and system time together.
double ProcessCpuSeconds(pid_t process);
/// A field of its status in memory, such as "VmRSS:" for what it holds now and "VmHWM:" for the most it has held:
/// 0 once it has gone.
double ProcessMegabytes(pid_t process, std::string_view field);

}  // namespace brimbo
