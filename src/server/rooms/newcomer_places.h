#pragma once

#include <set>
#include <tuple>
#include <unordered_map>

#include "server/rooms/deadlines.h"
#include "server/rooms/room_outbox.h"

namespace brimbo::server {

/// The places that young accounts hold, by address. The one to make way is the oldest of the address that holds the
/// most, so that a swarm from many addresses makes way for itself before it reaches a newcomer who is alone at theirs;
/// among addresses that hold as many, the one whose newcomer came first.
class NewcomerPlaces {
public:
    /// The address is IPv4, in network byte order.
    void Add(ClientId client, uint32_t address, double now);
    void Remove(ClientId client);
    size_t Size() const { return _addressOf.size(); }
    std::optional<ClientId> NextToMakeWay() const;

private:
    using Crowd = std::tuple<size_t, double, uint32_t>;  // how many, less the time of the first, the address

    template <class Change>
    void Relist(uint32_t address, Change change);

    std::unordered_map<ClientId, uint32_t> _addressOf;
    std::unordered_map<uint32_t, Deadlines<ClientId>> _atAddress;  // the oldest first
    std::unordered_map<uint32_t, Crowd> _crowdOf;
    std::set<Crowd> _crowds;  // the most crowded last
};

}  // namespace brimbo::server
