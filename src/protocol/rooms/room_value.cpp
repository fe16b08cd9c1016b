/*
 * Looks up, changes and checks the values that peers exchange. A table is a plain list searched
 * from the front; its constructor and Merge both go through Set, so a repeated key adds no second
 * entry and its last value wins.
 */
#include "protocol/rooms/room_value.h"

#include <algorithm>
#include <cmath>

namespace brimbo {
namespace {

// Null both for a missing value and for one of another type, so callers test once.
template <class T>
const T* Holding(const RoomValue* value) {
    return value ? std::get_if<T>(&value->Raw()) : nullptr;
}

}  // namespace

bool RoomValues::AllFinite() const {
    return std::ranges::all_of(items, [](const RoomValue& value) {
        // Only a float can fail here, and an empty list passes.
        const auto* number = Holding<float>(&value);
        return !number || std::isfinite(*number);
    });
}

PropertyTable::PropertyTable(std::initializer_list<std::pair<std::string_view, RoomValue>> values) {
    for (const auto& [key, value] : values) Set(key, value);
}

int PropertyTable::Int(std::string_view key, int fallback) const {
    // The type must match exactly: a number held as int16_t gives the fallback.
    const auto* number = Holding<int32_t>(Find(key));
    return number ? *number : fallback;
}

std::string PropertyTable::Text(std::string_view key, std::string_view fallback) const {
    const auto* text = Holding<std::string>(Find(key));
    return text ? *text : std::string(fallback);
}

const RoomValue* PropertyTable::Find(std::string_view key) const {
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    // The pointer is good only until the entries change.
    return entry == entries.end() ? nullptr : &entry->second;
}

void PropertyTable::Set(std::string_view key, RoomValue value) {
    const auto entry = std::ranges::find(entries, key, &Entry::first);
    if (entry == entries.end()) {
        entries.emplace_back(key, std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

// Keys that the changes do not name stay: {a: 1, b: 2} merged with {b: 3, c: 4} gives {a: 1, b: 3,
// c: 4}.
void PropertyTable::Merge(const PropertyTable& changes) {
    for (const auto& [key, value] : changes.entries) Set(key, value);
}

}  // namespace brimbo
