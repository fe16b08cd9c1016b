// `serve`'s options, from the command line to the parts of the running server.
#include "server/serve_options.h"

#include <gmock/gmock.h>

#include <CLI/CLI.hpp>

#include "base/file.h"
#include "server/game_server.h"

namespace brimbo::server {
namespace {

using testing::HasSubstr;

// One option, a value to give it and the way to read that value back out of a ServerLimits. The
// same `held` is used on the defaults and on the limits of a running server, so a row checks both
// that its value is not the default and that it arrived.
struct Wire {
    const char* option;
    int64_t value;
    int64_t (*held)(const ServerLimits& limits);
};

// The data options count in millions of bytes while the limits hold bytes, so 12 on the command
// line is read back as 12'000'000 / MB = 12.
constexpr int64_t MB = 1'000'000;

// Each value differs from its default, so that one that does not arrive shows.
const Wire WIRES[] = {
    {"--connections", 7, [](const ServerLimits& l) { return static_cast<int64_t>(l.https.workers); }},
    {"--https-loops", 3, [](const ServerLimits& l) { return static_cast<int64_t>(l.https.loops); }},
    {"--connections-per-address", 5,
     [](const ServerLimits& l) { return static_cast<int64_t>(l.https.connectionsPerAddress); }},
    {"--room-clients", 30, [](const ServerLimits& l) { return static_cast<int64_t>(l.rooms.clients); }},
    {"--room-connections-per-address", 3,
     [](const ServerLimits& l) { return static_cast<int64_t>(l.rooms.connections.connectionsPerAddress); }},
    {"--new-accounts", 9, [](const ServerLimits& l) { return l.backend.newAccounts.burst; }},
    {"--new-rooms", 11, [](const ServerLimits& l) { return l.rooms.roomsPerAddress.burst; }},
    {"--user-data-mb", 12, [](const ServerLimits& l) { return l.backend.userDataBytes / MB; }},
    {"--newcomer-data-mb", 4, [](const ServerLimits& l) { return l.backend.newcomerDataBytes / MB; }},
};

// A new option without a line here fails, and so does one that the server's parts never see.
TEST(ServeOptions, EachReachesThePartOfTheRunningServerThatItLimits) {
    CLI::App serve;
    ServerLimits limits;
    // Ties the options to the fields of `limits`, which parsing then fills in, so `limits` has to
    // be passed to the server after the parse.
    AddLimitOptions(serve, limits);
    std::string line;
    for (const Wire& wire : WIRES) line += fmt::format(" {} {}", wire.option, wire.value);
    // The line starts with the first option, as in " --connections 7 --https-loops 3"; `false`
    // tells CLI11 that no program name comes before it.
    serve.parse(line, false);
    for (const CLI::Option* option : serve.get_options()) {
        // CLI11 adds this one itself, and it limits nothing.
        if (option->get_name() == "--help") continue;
        const bool wired =
            std::ranges::any_of(WIRES, [&](const Wire& wire) { return option->get_name() == wire.option; });
        EXPECT_TRUE(wired) << option->get_name();
    }
    const TemporaryFolder home;
    const GameServer server({.home = home.Path(), .limits = limits});
    for (const Wire& wire : WIRES) {
        EXPECT_NE(wire.held(ServerLimits{}), wire.value) << wire.option;
        // Asks the server and not `limits`, so a value that was parsed but never handed on fails
        // here.
        EXPECT_EQ(wire.held(server.Limits()), wire.value) << wire.option;
    }
}

TEST(ServeOptions, TheHelpTellsTheDefaultsFromTheLimitsThemselves) {
    CLI::App serve;
    ServerLimits limits;
    // Changed before the options are added, so a help text with the usual defaults written into it
    // would not pass.
    limits.backend.newAccounts = {.burst = 3, .every = 5 * TICKS_PER_MINUTE};
    limits.rooms.roomsPerAddress.every = 2 * TICKS_PER_SECOND;
    limits.backend.newcomerTicks = 2 * TICKS_PER_DAY;
    AddLimitOptions(serve, limits);
    const std::string help = serve.help();
    EXPECT_THAT(help, HasSubstr("one more every 5 minutes"));
    EXPECT_THAT(help, HasSubstr("one more every 2 seconds"));
    EXPECT_THAT(help, HasSubstr("younger than 2 days"));
    // The 3 may stand on the option's own line or on the next, as the help breaks long lines.
    EXPECT_THAT(help, testing::ContainsRegex("--new-accounts[^\n]*\n?[^\n]*3"));
    EXPECT_EQ(EveryText(TICKS_PER_DAY), "every day");
    // Not a whole number of minutes, so it stays in seconds, while a single day above is told
    // without a number.
    EXPECT_EQ(EveryText(90 * TICKS_PER_SECOND), "every 90 seconds");
    EXPECT_EQ(EveryText(TICKS_PER_SECOND / 200), "every 5 ms");
}

// Its one player makes accounts and rooms as often as they start afresh or cancel a search.
TEST(ServeOptions, TheServerInsideAGameLetsItsPlayerStartAfreshWithoutEnd) {
    const ServerLimits one = ServerLimits::ForOnePlayer();
    for (const Rate& rate : {one.backend.newAccounts, one.rooms.roomsPerAddress, one.rooms.roomsPerAccount}) {
        // A fresh bucket for each rate, and each take is asked with the same 0, so the 10'000 must
        // come from the rate's burst and not from time going by. The bound ends the loop for a
        // rate that never runs out.
        TokenBucket bucket;
        int taken = 0;
        while (taken < 10'000 && bucket.Take(rate, 0)) ++taken;
        EXPECT_EQ(taken, 10'000);
    }
}

}  // namespace
}  // namespace brimbo::server
