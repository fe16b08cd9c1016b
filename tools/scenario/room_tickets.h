#pragma once

#include <string>
#include <vector>

#include "protocol/backend/server_access.h"
#include "protocol/rooms/wire.h"

namespace brimbo {

/// Room tickets for that many new guest accounts, as a game gets one after signing in. The server must let one
/// address make that many accounts (serve --new-accounts).
std::vector<std::string> GuestRoomTickets(const ServerAccess& server, size_t count);

/// A ticket as a greeting carries it.
Packet TicketBytes(const std::string& ticket);

}  // namespace brimbo
