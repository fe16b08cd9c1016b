#include "server/server_limits.h"

namespace brimbo::server {

ServerLimits ServerLimits::ForOnePlayer() {
    constexpr size_t WORKERS = 4;
    constexpr size_t ROOM_CLIENTS = 16;
    constexpr int64_t ACCOUNTS_AT_ONCE = 1'000'000;
    ServerLimits limits;
    limits.https.workers = WORKERS;
    limits.https.loops = 1;
    limits.rooms.clients = ROOM_CLIENTS;
    limits.backend.newAccounts.burst = ACCOUNTS_AT_ONCE;
    // Its one player starts and cancels searches as often as they like.
    limits.rooms.roomsPerAddress.burst = limits.rooms.roomsPerAccount.burst = ACCOUNTS_AT_ONCE;
    limits.rooms.tickets.perAccount.burst = ACCOUNTS_AT_ONCE;
    return limits;
}

}  // namespace brimbo::server
