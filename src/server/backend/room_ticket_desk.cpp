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

// The serial is taken before the name is read, in the writer's order: so a ticket with a name that changed hands since
// has a lower serial than every ticket of the new owner.
RoomTicketDesk::Holder RoomTicketDesk::Read(Transaction& db, const std::string& player) {
    const uint32_t serial = ++_serial;
    return {player, ReadDisplayName(db, player), ReadCreatedAt(db, player), serial};
}

backend::RoomPass RoomTicketDesk::Issue(const Holder& holder, uint32_t address) {
    const DateTime now = _clock();
    if (!_perAccount.Take(holder.player, now.Ticks())) {
        const int64_t wait = _perAccount.Wait(holder.player, now.Ticks());
        throw Refusal(BACKEND_ERROR::TOO_MANY_ATTEMPTS, "too many room tickets for this account",
                      (wait + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND);
    }
    const RoomTicket ticket{.account = holder.player,
                            .name = holder.name,
                            .address = address,
                            .newcomer = now.Ticks() - holder.createdAt < _terms.newcomerTicks,
                            .serial = holder.serial,
                            .expiresAt = now.UnixSeconds() + _terms.lifeSeconds};
    return {ticket.Sign(_key)};
}

}  // namespace brimbo::server
