/*
 * Keeps a Schema for each registered component name and finds it by that name or by a component's
 * type. Register creates the entry and returns it for the class's Describe to fill with readers
 * and callers, which templates then look up by name. Arguments of actions arrive as text and are
 * parsed here, with a DataError when they do not fit.
 */
#include "engine/scene/schema.h"

#include <fmt/core.h>

#include <typeindex>
#include <unordered_map>

#include "base/text.h"

namespace brimbo {
namespace {

// A std::map never moves its entries, so the pointers in byType stay valid as more classes
// register. The transparent comparison allows lookups by string_view.
std::map<std::string, Schema, std::less<>> byName;
std::unordered_map<std::type_index, const Schema*> byType;

template <class Map, class Key>
const typename Map::mapped_type* FindIn(const Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

template <class Number>
Number NumberArgument(std::string_view text) {
    const std::optional<Number> number = Text::Parse<Number>(text);
    if (!number) throw DataError(fmt::format("the action needs a number, not \"{}\"", text));
    return *number;
}

}  // namespace

void ParseArgument(std::string_view text, bool& value) {
    // Only these exact words pass; "True" and "1" are refused.
    if (text != "true" && text != "false") throw DataError(fmt::format("the action needs a bool, not \"{}\"", text));
    value = text == "true";
}

void ParseArgument(std::string_view text, int& value) {
    value = NumberArgument<int>(text);
}
void ParseArgument(std::string_view text, float& value) {
    value = NumberArgument<float>(text);
}
void ParseArgument(std::string_view text, std::string& value) {
    value = text;
}

Schema& Schema::AddField(std::string name, Reader read) {
    // Assignment replaces an earlier entry, so a class that describes its base first can redefine
    // a field of the same name.
    _fields[std::move(name)] = std::move(read);
    return *this;
}

Schema& Schema::Action(std::string name, void (*function)()) {
    return AddAction(std::move(name), [function](Component&, std::string_view) { function(); });
}

Schema& Schema::AddAction(std::string name, Caller call) {
    _actions[std::move(name)] = std::move(call);
    return *this;
}

Schema& Schema::Register(std::string name, const std::type_info& type, Maker make) {
    // Registering a name again reuses its entry, with the fields and actions already there.
    Schema& schema = byName[std::move(name)];
    schema._make = make;
    byType[type] = &schema;
    // Added before the class's own Describe runs, so all registered components have it. The setter
    // overload is the one that fits.
    return schema.Field("enabled", &Component::Enabled);
}

const Schema* Schema::Named(std::string_view name) {
    return FindIn(byName, name);
}

const Schema* Schema::Of(const Component& component) {
    // Typeid gives the object's actual class, so a subclass that is not registered finds nothing,
    // even if its base is. The map's values are pointers, hence the pointer to a pointer.
    const Schema* const* schema = FindIn(byType, std::type_index(typeid(component)));
    return schema ? *schema : nullptr;
}

const Schema::Reader* Schema::FindField(std::string_view name) const {
    return FindIn(_fields, name);
}
const Schema::Caller* Schema::FindAction(std::string_view name) const {
    return FindIn(_actions, name);
}

std::string Schema::FieldNames() const {
    std::string names;
    // The map is sorted, so the names come out in alphabetical order.
    for (const auto& field : _fields) names += (names.empty() ? "" : ", ") + field.first;
    return names;
}

}  // namespace brimbo
