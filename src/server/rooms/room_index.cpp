/*
 * Answers a filter with one exact lookup instead of a search. List encodes the lobby properties,
 * joins the version with each subset of them into a string and enters the room under every such
 * string. Oldest builds the string of its filter in the same way, so both must encode alike and in
 * the same key order. Unlist takes the room out by the strings kept in _listings.
 */
#include "server/rooms/room_index.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "protocol/rooms/room_types.h"

namespace brimbo::server {
namespace {

PacketView Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Values that compare equal get the same bytes. A value that equals nothing, not even itself, gets none.
std::optional<std::string> Encode(const std::string& key, const RoomValue& value) {
    Packet bytes;
    WireWriter out(bytes);
    out.Block(Bytes(key));
    // The type is part of the bytes, so values of two types never match, even when their numbers
    // are equal.
    out.Unsigned(static_cast<uint32_t>(value.Raw().index()));
    const bool equalsItself = std::visit(
        [&]<class T>(const T& raw) {
            if constexpr (std::is_same_v<T, std::string>) {
                out.Block(Bytes(raw));
            } else if constexpr (std::is_same_v<T, float>) {
                // Minus zero equals zero but has other bits, so both are written as zero.
                out.Float(raw == 0 ? 0.0F : raw);
                return !std::isnan(raw);
            } else {
                out.Signed(raw);
            }
            return true;
        },
        value.Raw());
    if (!equalsItself) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

// By key. Nothing when the table asks for what no room can have: one key with two values, or a value equal to none.
std::optional<std::map<std::string, std::string>> Encode(const PropertyTable& table) {
    std::map<std::string, std::string> encoded;
    for (const auto& [key, value] : table.entries) {
        const auto bytes = Encode(key, value);
        if (!bytes) return std::nullopt;
        const auto [entry, isNew] = encoded.try_emplace(key, *bytes);
        if (!isNew && entry->second != *bytes) return std::nullopt;
    }
    return encoded;
}

// The entries must come sorted by key, as both callers take them from a std::map; another order
// would give another name.
std::string FilterName(const std::string& version, const std::vector<const std::string*>& entries) {
    Packet bytes;
    WireWriter(bytes).Block(Bytes(version));
    std::string name(bytes.begin(), bytes.end());
    for (const std::string* entry : entries) name += *entry;
    return name;
}

}  // namespace

// Lobby keys are few, so every subset of them is a filter of its own.
void RoomIndex::List(Serial room, const std::string& version, const std::string& name,
                     const std::optional<PropertyTable>& lobby) {
    // This comes before the check for a lobby, so that a room which stops taking random joiners
    // leaves its old filters.
    Unlist(room);
    if (!lobby) return;
    std::vector<const std::string*> entries;
    std::map<std::string, std::string> encoded;
    for (const auto& [key, value] : lobby->entries) {
        // A value equal to none is left out, and the room can still be found by the others. Of a
        // repeated key, the first such value counts.
        if (const auto bytes = Encode(key, value)) encoded.emplace(key, *bytes);
    }
    entries.reserve(encoded.size());
    for (const auto& [key, bytes] : encoded) entries.push_back(&bytes);
    if (entries.size() > RoomLimits::LOBBY_KEYS) throw std::logic_error("too many lobby keys to list");

    Listing& listing = _listings[room] = {name, {}};
    // Each bit picks one entry. Three entries make eight subsets: 5, binary 101, takes the first
    // and the third, and 0 takes none, for a filter that asks only for the version.
    for (uint32_t subset = 0; subset < 1U << entries.size(); ++subset) {
        std::vector<const std::string*> chosen;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (subset & (1U << i)) chosen.push_back(entries[i]);
        }
        listing.filters.push_back(FilterName(version, chosen));
        _byFilter[listing.filters.back()].emplace(room, name);
    }
}

void RoomIndex::Unlist(Serial room) {
    const auto listing = _listings.find(room);
    if (listing == _listings.end()) return;
    for (const std::string& filter : listing->second.filters) {
        const auto rooms = _byFilter.find(filter);
        rooms->second.erase({room, listing->second.name});
        // Empty sets go, so Oldest can take the first element of whatever set it finds.
        if (rooms->second.empty()) _byFilter.erase(rooms);
    }
    _listings.erase(listing);
}

std::optional<std::string> RoomIndex::Oldest(const std::string& version, const PropertyTable& filter) const {
    const auto encoded = Encode(filter);
    if (!encoded) return std::nullopt;
    std::vector<const std::string*> entries;
    for (const auto& [key, bytes] : *encoded) entries.push_back(&bytes);
    const auto rooms = _byFilter.find(FilterName(version, entries));
    if (rooms == _byFilter.end()) return std::nullopt;
    // The pairs sort by serial first, so the first is the oldest.
    return rooms->second.begin()->second;
}

}  // namespace brimbo::server
