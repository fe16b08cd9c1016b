#pragma once

#include <optional>
#include <set>
#include <unordered_map>

#include "protocol/rooms/room_value.h"

namespace brimbo::server {

/// The rooms that a random join can find, each listed under every filter that finds it and in the order of their
/// making, so that a join takes the oldest without looking at any other room.
class RoomIndex {
public:
    using Serial = uint64_t;  // in the order of making

    /// Lists a room of a game version under each filter made of its lobby properties, or under none.
    void List(Serial room, const std::string& version, const std::string& name,
              const std::optional<PropertyTable>& lobby);
    void Unlist(Serial room);

    /// The name of the oldest room that the filter finds.
    std::optional<std::string> Oldest(const std::string& version, const PropertyTable& filter) const;

private:
    struct Listing {
        std::string name;
        std::vector<std::string> filters;
    };

    std::unordered_map<std::string, std::set<std::pair<Serial, std::string>>> _byFilter;
    std::unordered_map<Serial, Listing> _listings;
};

}  // namespace brimbo::server
