#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "protocol/rooms/wire.h"

namespace brimbo {

/// An enum can be received only if a `constexpr bool IsKnown(E)` stands next to its declaration.
template <class E>
E CheckedEnum(int32_t number) {
    if (static_cast<int32_t>(static_cast<std::underlying_type_t<E>>(number)) != number ||
        !IsKnown(static_cast<E>(number)))
        throw BadMessage("unknown enumerator " + std::to_string(number));
    return static_cast<E>(number);
}

/// One property value, call argument or piece of spawn data. An enum travels as an integer of its own width.
class RoomValue {
public:
    using Variant = std::variant<bool, int16_t, int32_t, float, std::string>;

    RoomValue() = default;
    RoomValue(bool value) : _value(value) {}
    RoomValue(int16_t value) : _value(value) {}
    RoomValue(int32_t value) : _value(value) {}
    RoomValue(float value) : _value(value) {}
    RoomValue(std::string value) : _value(std::move(value)) {}
    RoomValue(std::string_view value) : _value(std::string(value)) {}
    RoomValue(const char* value) : _value(std::string(value)) {}
    template <class E>
    requires std::is_enum_v<E> RoomValue(E value) : _value(static_cast<EnumNumber<E>>(value)) {}

    /// Throws BadMessage if the value has another type.
    template <class T>
    T As() const {
        if constexpr (std::is_enum_v<T>) {
            return CheckedEnum<T>(As<EnumNumber<T>>());
        } else if (const T* value = std::get_if<T>(&_value)) {
            return *value;
        }
        throw BadMessage("a value has the wrong type");
    }

    const Variant& Raw() const { return _value; }
    bool operator==(const RoomValue&) const = default;

private:
    template <class E>
    using EnumNumber = std::conditional_t<sizeof(E) == sizeof(int16_t), int16_t, int32_t>;

    Variant _value;
};

/// The arguments of a call, or the data of a spawn.
struct RoomValues {
    std::vector<RoomValue> items;

    RoomValues() = default;
    RoomValues(std::initializer_list<RoomValue> values) : items(values) {}

    /// Throws BadMessage if the value is missing or has another type.
    template <class T>
    T At(size_t index) const {
        if (index >= items.size()) throw BadMessage("a value is missing");
        return items[index].As<T>();
    }

    size_t Size() const { return items.size(); }
    bool AllFinite() const;
    bool operator==(const RoomValues&) const = default;
};

/// The custom properties of a room or a player, in the order in which they were first set.
struct PropertyTable {
    using Entry = std::pair<std::string, RoomValue>;
    std::vector<Entry> entries;

    PropertyTable() = default;
    PropertyTable(std::initializer_list<std::pair<std::string_view, RoomValue>> values);

    /// Peers write these tables too, so a missing key or a value of another type gives the fallback.
    int Int(std::string_view key, int fallback = 0) const;
    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    const RoomValue* Find(std::string_view key) const;

    void Set(std::string_view key, RoomValue value);
    void Merge(const PropertyTable& changes);
    void Clear() { entries.clear(); }

    bool Empty() const { return entries.empty(); }
    bool operator==(const PropertyTable&) const = default;
};

}  // namespace brimbo
