#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "server/limits/token_bucket.h"
#include "server/rooms/room_outbox.h"

namespace brimbo::server {

/// Tells of the clients dropped for breaking the protocol. A stranger can break it as often as they can connect, so
/// it tells of a few a second and counts the rest into the next line it writes.
class BreachLog {
public:
    /// `now` in ticks.
    void Tell(int64_t now, ClientId client, std::string_view breach);

    static constexpr Rate LINES{.burst = 20, .every = TICKS_PER_SECOND / 5};

private:
    std::string Untold();

    TokenBucket _lines;
    size_t _untold = 0;
};

}  // namespace brimbo::server
