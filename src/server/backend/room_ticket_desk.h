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
    /// What a ticket tells of its player, read in the transaction that finds the player.
    struct Holder {
        std::string player;
        std::string name;
        int64_t createdAt = 0;
        uint32_t serial = 0;
    };

    /// The room server reads the tickets with the same key.
    RoomTicketDesk(std::string key, const RoomTicketTerms& terms, ServerClock clock);

    /// Inside the transaction; it may run again when its batch does, and so only reads, and takes a serial.
    Holder Read(Transaction& db, const std::string& player);
    /// Refuses a player who has asked for too many lately, saying how long to wait.
    backend::RoomPass Issue(const Holder& holder, uint32_t address);

private:
    std::string _key;
    RoomTicketTerms _terms;
    ServerClock _clock;
    TokenBuckets _perAccount;
    std::atomic<uint32_t> _serial = 0;
};

}  // namespace brimbo::server
