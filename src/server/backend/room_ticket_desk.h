#pragma once

#include <atomic>

#include "protocol/backend/account_calls.h"
#include "server/backend/accounts.h"
#include "server/limits/token_buckets.h"
#include "server/rooms/room_server_limits.h"

namespace brimbo::server {

/// Signs the tickets with which players take a place in the rooms: for the address that asks, once each, and as
/// many as the terms give an account. Safe on any thread.
class RoomTicketDesk {
public:
    /// The room server reads the tickets with the same key.
    RoomTicketDesk(std::string key, const RoomTicketTerms& terms, ServerClock clock);

    /// Refuses a player who has asked for too many lately, saying how long to wait.
    backend::RoomPass Issue(Transaction& db, const std::string& player, uint32_t address);

private:
    std::string _key;
    RoomTicketTerms _terms;
    ServerClock _clock;
    TokenBuckets _perAccount;
    std::atomic<uint32_t> _serial = 0;
};

}  // namespace brimbo::server
