#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "foundation/shared_types.h"

namespace brimbo {

/// Specialise with `ENTRIES`, an array of {value, name} in value order, to give an enumeration EnumName,
/// EnumFromName and Util::EnumValues.
template <class Enum>
struct EnumTable;

template <class Enum>
using EnumEntry = std::pair<Enum, std::string_view>;

/// The enumerator's name as it is spelled in the code.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& [entry, name] : EnumTable<Enum>::ENTRIES) {
        if (entry == value) return name;
    }
    return {};
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view text) {
    for (const auto& [entry, name] : EnumTable<Enum>::ENTRIES) {
        if (name == text) return entry;
    }
    return std::nullopt;
}

/// Saved profiles, the staff table and the staff texts are keyed by these names.
template <>
struct EnumTable<STAFF_ATTRIBUTE> {
    using enum STAFF_ATTRIBUTE;
    static constexpr auto ENTRIES = std::to_array<EnumEntry<STAFF_ATTRIBUTE>>({
        {STUN_DOWN, "STUN_DOWN"},
        {MOVE_SPEED, "MOVE_SPEED"},
        {DASH_SPEED, "DASH_SPEED"},
        {DRIBBLE, "DRIBBLE"},
        {LOBBY_BONUS, "LOBBY_BONUS"},
        {SKIN_LEVEL, "SKIN_LEVEL"},
        {LOBBY_GEM, "LOBBY_GEM"},
        {TACKLE_SPEED, "TACKLE_SPEED"},
        {MP_CHARGE, "MP_CHARGE"},
        {TACKLE_COOLTIME, "TACKLE_COOLTIME"},
        {PUNCH_COOLTIME, "PUNCH_COOLTIME"},
    });
};

/// A pick-up's template path holds this name.
template <>
struct EnumTable<ITEM_TYPE> {
    using enum ITEM_TYPE;
    static constexpr auto ENTRIES = std::to_array<EnumEntry<ITEM_TYPE>>({{WEAPON, "WEAPON"}, {BUFF, "BUFF"}});
};

template <>
struct EnumTable<MATCH_LEVEL> {
    using enum MATCH_LEVEL;
    static constexpr auto ENTRIES =
        std::to_array<EnumEntry<MATCH_LEVEL>>({{LOW, "LOW"}, {MIDDLE, "MIDDLE"}, {HIGH, "HIGH"}, {BEST, "BEST"}});
};

}  // namespace brimbo
