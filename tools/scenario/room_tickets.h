#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/backend/server_access.h"
#include "protocol/rooms/wire.h"

namespace brimbo {

/// A guest account as a game holds one: the backend's session, and the loopback address that it calls from ("" for
/// the usual one), which its room tickets are good from.
struct GuestSession {
    std::string session;
    std::string source;
    std::string player;
};

/// The loopback address of a host number, 127.0.0.1 being 1, as a socket is bound to it.
std::string DottedLoopback(uint32_t host);

/// That many new guest accounts, the i-th calling from source(i). The server must let one address make that many
/// accounts (serve --new-accounts).
std::vector<GuestSession> GuestSessions(const ServerAccess& server, size_t count,
                                        const std::function<std::string(size_t)>& source = {});
/// A room ticket, as the game asks for one before each connection: good once, and from the account's address only.
/// Nothing when the backend refuses it.
std::optional<std::string> RoomTicketFor(const ServerAccess& server, const GuestSession& account);
/// One ticket for each of that many new guest accounts.
std::vector<std::string> GuestRoomTickets(const ServerAccess& server, size_t count,
                                          const std::function<std::string(size_t)>& source = {});

/// A ticket as a greeting carries it.
Packet TicketBytes(const std::string& ticket);

}  // namespace brimbo
