/*
 * Ranks the addresses by keys in an ordered set, whose last key names the address that makes way.
 * Add and Remove both go through Relist, which takes out the old key, changes the clients and puts
 * in a new key.
 */
#include "server/rooms/newcomer_places.h"

namespace brimbo::server {

void NewcomerPlaces::Add(ClientId client, uint32_t address, double now) {
    // A client added again moves, rather than counting twice.
    Remove(client);
    _addressOf[client] = address;
    Relist(address, [&](Deadlines<ClientId>& clients) { clients.Set(client, now); });
}

void NewcomerPlaces::Remove(ClientId client) {
    const auto entry = _addressOf.find(client);
    if (entry == _addressOf.end()) return;
    const uint32_t address = entry->second;
    _addressOf.erase(entry);
    Relist(address, [&](Deadlines<ClientId>& clients) { clients.Clear(client); });
}

std::optional<ClientId> NewcomerPlaces::NextToMakeWay() const {
    if (_crowds.empty()) return std::nullopt;
    return _atAddress.at(std::get<uint32_t>(*_crowds.rbegin())).Earliest();
}

template <class Change>
void NewcomerPlaces::Relist(uint32_t address, Change change) {
    if (const auto crowd = _crowdOf.find(address); crowd != _crowdOf.end()) {
        _crowds.erase(crowd->second);
        _crowdOf.erase(crowd);
    }
    Deadlines<ClientId>& clients = _atAddress[address];
    change(clients);
    if (clients.Size() == 0) return void(_atAddress.erase(address));
    // The time is negated so that the earlier sorts last among equal counts: with first times 5
    // and 9, -5 comes after -9.
    const Crowd crowd{clients.Size(), -*clients.EarliestTime(), address};
    _crowdOf[address] = crowd;
    _crowds.insert(crowd);
}

}  // namespace brimbo::server
