#include "scenario/room_tickets.h"

#include <thread>

#include "protocol/cipher/secrets.h"
#include "scenario/backend_caller.h"

namespace brimbo {
namespace {

constexpr size_t CALLERS = 8;

}  // namespace

std::vector<std::string> GuestRoomTickets(const ServerAccess& server, size_t count) {
    std::vector<std::string> tickets(count);
    const std::string prefix = std::string(backend::GUEST_ID_PREFIX) + SecureRandomHex(8);
    std::vector<std::jthread> callers;
    callers.reserve(CALLERS);
    for (size_t first = 0; first < CALLERS; ++first) {
        callers.emplace_back([&, first] {
            BackendCaller caller(server);
            for (size_t i = first; i < count; i += CALLERS) {
                caller.Join(prefix + std::to_string(i));
                tickets[i] = caller.Must(backend::GetRoomTicket{}).ticket;
            }
        });
    }
    return tickets;
}

Packet TicketBytes(const std::string& ticket) {
    return {ticket.begin(), ticket.end()};
}

}  // namespace brimbo
