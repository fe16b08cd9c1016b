#pragma once

#include <string>

#include "server/server_limits.h"

namespace CLI {
class App;
}

namespace brimbo::server {

/// Adds to `serve` the options for the limits that an operator may need to change, each with the default that
/// `limits` holds in its help; the others have room to spare. Parsing writes them into `limits`.
void AddLimitOptions(CLI::App& command, ServerLimits& limits);

/// A rate's refill for a help text: "every 10 minutes", "every 3 seconds", "every day".
std::string EveryText(int64_t ticks);

}  // namespace brimbo::server
