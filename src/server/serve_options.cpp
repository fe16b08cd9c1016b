/*
 * Binds command-line options to the fields of a `ServerLimits` that the caller owns. The options
 * keep references to those fields, so the object must outlive the parse. Defaults and help texts
 * are made from the values it holds when the options are added, so whatever changes a limit
 * beforehand shows in the help.
 */
#include "server/serve_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <array>

namespace brimbo::server {
namespace {

constexpr int64_t BYTES_PER_MB = 1'000'000;

template <class Value>
void AddCount(CLI::App& command, const char* name, Value& value, const std::string& help) {
    // Zero and negative counts are refused at parsing, and the default is captured now, before
    // parsing can overwrite `value`.
    command.add_option(name, value, help)->check(CLI::PositiveNumber)->capture_default_str();
}

void AddMegabytes(CLI::App& command, const char* name, int64_t& bytes, const std::string& help) {
    // The callback runs only if the option is given; otherwise `bytes` keeps its exact value,
    // though the help rounds it down: 1,500,000 shows as 1.
    command
        .add_option_function<int64_t>(
            name, [&bytes](int64_t megabytes) { bytes = megabytes * BYTES_PER_MB; }, help)
        ->check(CLI::PositiveNumber)
        ->default_str(std::to_string(bytes / BYTES_PER_MB));
}

}  // namespace

std::string EveryText(int64_t ticks) {
    struct Unit {
        int64_t ticks;
        const char* name;
    };
    constexpr std::array UNITS{Unit{TICKS_PER_DAY, "day"}, Unit{TICKS_PER_HOUR, "hour"},
                               Unit{TICKS_PER_MINUTE, "minute"}, Unit{TICKS_PER_SECOND, "second"}};
    for (const Unit& unit : UNITS) {
        // The largest unit that divides evenly wins: 90 minutes is no whole number of hours, so it
        // stays "every 90 minutes". The first test keeps 0, which every unit divides, from
        // becoming "every 0 days".
        if (ticks < unit.ticks || ticks % unit.ticks != 0) continue;
        const int64_t count = ticks / unit.ticks;
        return count == 1 ? fmt::format("every {}", unit.name) : fmt::format("every {} {}s", count, unit.name);
    }
    // Multiplied before dividing, or integer division would lose the part of a second.
    return fmt::format("every {} ms", ticks * 1000 / TICKS_PER_SECOND);
}

void AddLimitOptions(CLI::App& command, ServerLimits& limits) {
    AddCount(command, "--connections", limits.https.workers, "HTTPS connections served at once; more wait");
    AddCount(command, "--https-loops", limits.https.loops,
             "Threads that shake hands with HTTPS connections, about a core each");
    AddCount(command, "--connections-per-address", limits.https.connectionsPerAddress,
             "HTTPS connections that one IPv4 address may hold at once, the waiting ones included");
    AddCount(command, "--room-clients", limits.rooms.clients, "Room connections at once");
    AddCount(command, "--room-connections-per-address", limits.rooms.connections.connectionsPerAddress,
             "Room connections that one IPv4 address may hold at once");
    // Only the burst can be set here; the refill rate is just told in the help.
    AddCount(
        command, "--new-accounts", limits.backend.newAccounts.burst,
        "Accounts that one address can make at once; it gets one more " + EveryText(limits.backend.newAccounts.every));
    AddCount(command, "--new-rooms", limits.rooms.roomsPerAddress.burst,
             "Rooms that one address can make or join at once; it gets one more " +
                 EveryText(limits.rooms.roomsPerAddress.every));
    AddMegabytes(command, "--user-data-mb", limits.backend.userDataBytes,
                 "What all players' saved data may take together");
    AddMegabytes(command, "--newcomer-data-mb", limits.backend.newcomerDataBytes,
                 fmt::format("What accounts younger than {} days may take of that together, each {} kB at most",
                             limits.backend.newcomerTicks / TICKS_PER_DAY, limits.backend.newcomerBytes / 1024));
}

}  // namespace brimbo::server
