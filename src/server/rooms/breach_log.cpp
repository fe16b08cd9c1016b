#include "server/rooms/breach_log.h"

#include <algorithm>
#include <utility>

#include "base/log.h"

namespace brimbo::server {

void BreachLog::Tell(double now, ClientId client, std::string_view breach) {
    _usedUntil = std::max(_usedUntil, now);
    if (_usedUntil - now >= BURST / LINES_PER_SECOND) {
        ++_untold;
        return;
    }
    _usedUntil += 1 / LINES_PER_SECOND;
    Log::Warning("Rooms: dropping client {}: {}{}", client, breach, Untold());
}

std::string BreachLog::Untold() {
    if (_untold == 0) return {};
    return fmt::format(" ({} more were dropped since the last of these lines)", std::exchange(_untold, 0));
}

}  // namespace brimbo::server
