#pragma once

#include "protocol/rooms/match_length.h"
#include "protocol/rooms/udp_host.h"
#include "server/limits/token_buckets.h"

namespace brimbo::server {

/// What the backend puts into a room ticket, and how many it signs.
struct RoomTicketTerms {
    /// The game connects as soon as it has one, and asks for a new one each time; a phone on a slow network included.
    int64_t lifeSeconds = 60;
    /// Tickets for one account. The game asks for one a connection: four at most a search, and a search a match.
    Rate perAccount{.burst = 10, .every = 6 * TICKS_PER_SECOND};
    /// An account this young is a newcomer in the rooms. Guest accounts come cheaply; a day of waiting does not.
    int64_t newcomerTicks = TICKS_PER_DAY;
    /// Accounts whose tickets are counted in memory. Past it the full buckets are forgotten, and then some early,
    /// rather than a player refused.
    size_t accountsCounted = TokenBuckets::DEFAULT_MAX_KEYS;
};

/// What strangers can make the room service hold or do. The defaults suit a server on the internet.
struct RoomServerLimits {
    /// Places, ENet's peers. Past these less the spare share, a waiting client makes way, and else a newcomer.
    size_t clients = UdpHost::MAX_PEERS;
    /// The share kept free, so that the host still takes a newcomer's connect, for whom somebody then makes way.
    double spareShare = 1.0 / 16;
    /// The share that newcomers hold together, as with saved data: past it, a newcomer's connection makes way for a new
    /// one, whatever its room, the oldest of the most crowded address first. Established players find the rest.
    double newcomerShare = 1.0 / 4;
    /// Connections from one address among them, and what a connection may cost before it is a client.
    UdpGuard connections;
    /// A client greets within this of its connection; the game gives up on a welcome after 4 s too.
    double greetingSeconds = 4;
    /// ... and is in a room within this of its greeting. The game asks at once.
    double seatingSeconds = 5;
    /// Messages from one client. A match sends about 20 a second; the burst is what piles up behind a stalled link.
    Rate messages{.burst = 1000, .every = TICKS_PER_SECOND / 200};
    /// What asking to make, join or find a room costs, in messages. The game asks twice at most.
    int64_t roomRequestMessages = 200;
    /// More than there can be clients, so only a pile of abandoned rooms reaches it.
    size_t rooms = 8000;
    /// A room that no match has begun in goes after this long, with whoever waits in it.
    double waitingRoomSeconds = 5 * 60;
    /// A room in which a match began goes after the longest that a match can last, with whoever is still in it.
    double begunRoomSeconds = MatchLength::LONGEST_SECONDS;
    /// Rooms made or joined, from one address and by one account: a café's players enter one a match each.
    Rate roomsPerAddress{.burst = 20, .every = 3 * TICKS_PER_SECOND};
    Rate roomsPerAccount{.burst = 5, .every = 10 * TICKS_PER_SECOND};
    /// Addresses and accounts whose rooms are counted in memory, of each kind. Past it the full buckets are forgotten,
    /// and then some early, rather than a newcomer refused.
    size_t keysPerTable = TokenBuckets::DEFAULT_MAX_KEYS;
    RoomTicketTerms tickets;

    /// At least one place of a share of them.
    size_t Places(double share) const;
};

}  // namespace brimbo::server
