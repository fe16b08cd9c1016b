/*
 * Rounds a share of the client places down, but never below one: 100 places at 1/16 give 6, and 3
 * at 1/4 give 1.
 */
#include "server/rooms/room_server_limits.h"

#include <algorithm>
#include <cmath>

namespace brimbo::server {

size_t RoomServerLimits::Places(double share) const {
    return std::max<size_t>(1, static_cast<size_t>(std::floor(static_cast<double>(clients) * share)));
}

}  // namespace brimbo::server
