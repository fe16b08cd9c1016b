/*
 * Warns of a dropped client while the token bucket allows it, and otherwise adds one to a count
 * for the next line.
 */
#include "server/rooms/breach_log.h"

#include <utility>

#include "base/log.h"

namespace brimbo::server {

void BreachLog::Tell(int64_t now, ClientId client, std::string_view breach) {
    if (!_lines.Take(LINES, now)) {
        ++_untold;
        return;
    }
    Log::Warning("Rooms: dropping client {}: {}{}", client, breach, Untold());
}

std::string BreachLog::Untold() {
    if (_untold == 0) return {};
    // Reading the count also clears it, so no drop is reported twice.
    return fmt::format(" ({} more were dropped since the last of these lines)", std::exchange(_untold, 0));
}

}  // namespace brimbo::server
