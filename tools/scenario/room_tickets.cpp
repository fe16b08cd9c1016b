#include "scenario/room_tickets.h"

#include <fmt/core.h>

#include <thread>

#include "protocol/cipher/secrets.h"
#include "scenario/backend_caller.h"

namespace brimbo {
namespace {

constexpr size_t CALLERS = 8;

constexpr int GUEST_TRIES = 3;

// Each on a connection of its own, so that it calls from its own address. A busy server may cut a handshake; signing
// in with the same id again finds the account if it was made.
GuestSession MakeGuest(const ServerAccess& server, const std::string& id, const std::string& source) {
    for (int attempt = 1;; ++attempt) {
        try {
            BackendCaller caller(server, source);
            std::string player = caller.Join(id);
            return {caller.ticket, source, std::move(player)};
        } catch (const std::runtime_error&) {
            if (attempt == GUEST_TRIES) throw;
        }
    }
}

}  // namespace

std::string DottedLoopback(uint32_t host) {
    const uint32_t address = 0x7F000000 + host;
    return fmt::format("{}.{}.{}.{}", address >> 24, (address >> 16) & 0xFF, (address >> 8) & 0xFF, address & 0xFF);
}

std::vector<GuestSession> GuestSessions(const ServerAccess& server, size_t count,
                                        const std::function<std::string(size_t)>& source) {
    std::vector<GuestSession> accounts(count);
    const std::string prefix = std::string(backend::GUEST_ID_PREFIX) + SecureRandomHex(8);
    std::vector<std::jthread> callers;
    callers.reserve(CALLERS);
    for (size_t first = 0; first < CALLERS; ++first) {
        callers.emplace_back([&, first] {
            for (size_t i = first; i < count; i += CALLERS) {
                accounts[i] = MakeGuest(server, prefix + std::to_string(i), source ? source(i) : std::string());
            }
        });
    }
    callers.clear();  // joins them
    return accounts;
}

std::optional<std::string> RoomTicketFor(const ServerAccess& server, const GuestSession& account) {
    BackendCaller caller(server, account.source);
    caller.ticket = account.session;
    const auto pass = caller.Try(backend::GetRoomTicket{});
    if (const auto* given = std::get_if<backend::RoomPass>(&pass)) return given->ticket;
    return std::nullopt;
}

std::vector<std::string> GuestRoomTickets(const ServerAccess& server, size_t count,
                                          const std::function<std::string(size_t)>& source) {
    const std::vector<GuestSession> accounts = GuestSessions(server, count, source);
    std::vector<std::string> tickets(count);
    std::vector<std::jthread> callers;
    callers.reserve(CALLERS);
    for (size_t first = 0; first < CALLERS; ++first) {
        callers.emplace_back([&, first] {
            for (size_t i = first; i < count; i += CALLERS) tickets[i] = RoomTicketFor(server, accounts[i]).value();
        });
    }
    callers.clear();
    return tickets;
}

Packet TicketBytes(const std::string& ticket) {
    return {ticket.begin(), ticket.end()};
}

}  // namespace brimbo
