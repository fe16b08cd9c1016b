#include "server/backend/room_ticket_desk.h"

#include "protocol/rooms/room_ticket.h"
#include "server/backend/refusal.h"
#include "server/store/players.h"

namespace brimbo::server {

RoomTicketDesk::RoomTicketDesk(std::string key, const RoomTicketTerms& terms, ServerClock clock)
    : _key(std::move(key)),
      _terms(terms),
      _clock(std::move(clock)),
      _perAccount(terms.perAccount, terms.accountsCounted) {}

// The serial is taken before the name is read: so a ticket with a name that changed hands since has a lower serial
// than every ticket of the new owner.
backend::RoomPass RoomTicketDesk::Issue(Transaction& db, const std::string& player, uint32_t address) {
    const DateTime now = _clock();
    if (!_perAccount.Take(player, now.Ticks())) {
        const int64_t wait = _perAccount.Wait(player, now.Ticks());
        throw Refusal(BACKEND_ERROR::TOO_MANY_ATTEMPTS, "too many room tickets for this account",
                      (wait + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND);
    }
    const uint32_t serial = ++_serial;
    const RoomTicket ticket{.account = player,
                            .name = ReadDisplayName(db, player),
                            .address = address,
                            .newcomer = now.Ticks() - ReadCreatedAt(db, player) < _terms.newcomerTicks,
                            .serial = serial,
                            .expiresAt = now.UnixSeconds() + _terms.lifeSeconds};
    return {ticket.Sign(_key)};
}

}  // namespace brimbo::server
