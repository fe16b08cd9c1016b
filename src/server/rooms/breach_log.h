#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "server/rooms/room_outbox.h"

namespace brimbo::server {

/// Tells of the clients dropped for breaking the protocol. A stranger can break it as often as they can connect, so
/// it tells of a few a second and counts the rest into the next line it writes.
class BreachLog {
public:
    void Tell(double now, ClientId client, std::string_view breach);

    static constexpr double LINES_PER_SECOND = 5;
    static constexpr double BURST = 20;

private:
    std::string Untold();

    double _usedUntil = 0;  // runs ahead of the clock by the lines written lately
    size_t _untold = 0;
};

}  // namespace brimbo::server
