/*
 * Expands a template in two stages. ExpandFile fills in a file's parameters and hands it to
 * ExpandObject, which expands the children, fetches the template named by "extends" through
 * ExpandFile again and lays the object's own members over the result. Only when the whole tree is
 * merged does ApplyStyles fill in the styles, so a field set at any level of inheritance beats a
 * style. A Place travels down the recursion, giving errors their path and counting the inheritance
 * steps.
 */
#include "engine/scene/template_expansion.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>

#include "base/assets.h"
#include "base/text.h"

namespace brimbo {
namespace {

/// Deeper than this, a template or style is taken to extend itself.
constexpr int MAX_INHERITANCE = 24;

/// Where the expansion is, for errors.
struct Place {
    Place Inside(std::string_view key) const { return {fmt::format("{}/{}", path, key), depth}; }
    Place Inheriting(std::string_view from) const {
        // Counts the steps along one chain, not in the whole tree: 24 nested steps pass and the
        // next one fails.
        if (depth == MAX_INHERITANCE) Fail("inherits from itself");
        return {fmt::format("{} -> {}", path, from), depth + 1};
    }
    [[noreturn]] void Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", path, problem)); }

    std::string path;
    int depth = 0;
};

/// Removes a member and returns it; null when it is absent.
Json Take(Json& object, const char* key) {
    // On anything but an object, find gives end(), so a null or text child passes through here
    // unharmed. A member written as null counts as absent.
    const auto member = object.find(key);
    if (member == object.end()) return nullptr;
    Json value = std::move(*member);
    object.erase(member);
    return value;
}

/// Objects merge member by member; anything else, null included, replaces.
void Overlay(Json& base, Json over) {
    if (!base.is_object() || !over.is_object()) {
        base = std::move(over);
        return;
    }
    // A missing member starts as null in the base, so the new value simply takes its place. {"a":
    // {"x": 5}} over {"a": {"x": 1, "y": 2}} gives {"a": {"x": 5, "y": 2}}.
    for (auto& member : over.items()) Overlay(base[member.key()], std::move(member.value()));
}

std::string Interpolate(std::string text, const Json& values) {
    if (text.find("${") == text.npos) return text;
    for (const auto& value : values.items()) {
        const std::string shown = value.value().is_string() ? value.value().get<std::string>() : value.value().dump();
        text = Text::Replace(text, "${" + value.key() + "}", shown);
    }
    return text;
}

/// "$name" becomes the value itself; "${name}" inside a text or key becomes its text.
Json Substitute(const Json& node, const Json& values) {
    if (node.is_string()) {
        const auto& text = node.get_ref<const std::string&>();
        // With n = 3, "$n" becomes the number 3 and "${n}" the text "3". A name without a value
        // stays as written, which lets "$i" pass through the round for parameters and be filled in
        // for each copy later.
        const auto whole = text.starts_with('$') ? values.find(text.substr(1)) : values.end();
        return whole != values.end() ? *whole : Json(Interpolate(text, values));
    }
    if (!node.is_structured()) return node;
    Json result(node.type());
    for (const auto& member : node.items()) {
        Json value = Substitute(member.value(), values);
        if (node.is_array()) {
            result.push_back(std::move(value));
        } else {
            result[Interpolate(member.key(), values)] = std::move(value);
        }
    }
    return result;
}

/// The values of each copy: `each` is a count or a list, and $i counts the copies from 0.
std::vector<Json> CopiesOf(const Json& each, const Place& place) {
    if (!each.is_array() && !each.is_number_unsigned()) place.Inside("each").Fail("expected a count or a list");
    std::vector<Json> copies(each.is_array() ? each.size() : each.get<size_t>());
    for (size_t i = 0; i < copies.size(); ++i) {
        copies[i] = {{"i", i}};
        // The list ["Red", "Blue"] gives {"i": 0, "it": "Red"} and {"i": 1, "it": "Blue"}. An item
        // that is an object adds its members by name instead, and an "i" of its own wins.
        if (each.is_array()) Overlay(copies[i], each[i].is_object() ? each[i] : Json{{"it", each[i]}});
    }
    return copies;
}

Json ExpandObject(Json object, const Place& place);

Json ExpandChildren(Json children, const Place& place) {
    if (!children.is_object()) place.Inside("children").Fail("expected an object of children by name");
    Json expanded = Json::object();
    const auto add = [&](const std::string& name, Json child) {
        // "Slot${i}" with a count of 3 makes Slot0, Slot1 and Slot2; a name that does not vary
        // between copies fails at the second.
        if (expanded.contains(name)) place.Inside(name).Fail("two children have this name");
        // A null child stays null, so that Overlay puts null in place of the inherited child.
        expanded[name] = child.is_null() ? Json() : ExpandObject(std::move(child), place.Inside(name));
    };
    for (auto& child : children.items()) {
        const Json each = Take(child.value(), "each");
        if (each.is_null()) {
            add(child.key(), std::move(child.value()));
            continue;
        }
        for (const Json& values : CopiesOf(each, place.Inside(child.key()))) {
            add(Interpolate(child.key(), values), Substitute(child.value(), values));
        }
    }
    return expanded;
}

Json ExpandFile(Json source, const Json& arguments, const Place& place) {
    Json values = Take(source, "params");
    if (!values.is_null() && !values.is_object()) place.Inside("params").Fail("expected defaults by name");
    for (const auto& argument : arguments.items()) {
        if (!values.contains(argument.key())) place.Fail("has no parameter \"" + argument.key() + "\"");
        values[argument.key()] = argument.value();
    }
    // Substitution comes before expansion, so a parameter may also supply an "extends" path, a
    // "with" value or an "each" count.
    return ExpandObject(values.is_null() ? std::move(source) : Substitute(source, values), place);
}

Json ExpandObject(Json object, const Place& place) {
    if (!object.is_object()) place.Fail("expected an object");
    const Json extends = Take(object, "extends");
    const Json arguments = Take(object, "with");
    if (object.contains("children")) object["children"] = ExpandChildren(std::move(object["children"]), place);
    if (extends.is_null()) {
        if (!arguments.is_null()) place.Inside("with").Fail("needs \"extends\" beside it");
        return object;
    }
    const std::string path = extends.is_string() ? extends.get<std::string>() : "";
    const std::optional<DataNode> source = Assets::FindData(path);
    if (!source) place.Inside("extends").Fail("no such template: " + extends.dump());
    Json base = ExpandFile(source->Raw(), arguments, place.Inheriting(path + ".json"));
    // The base is fully expanded by now, so a child named Slot1 here merges into a Slot1 that the
    // base made with "each".
    Overlay(base, std::move(object));
    return base;
}

std::map<std::string, const Json*> LoadStyles() {
    std::map<std::string, const Json*> styles;
    for (const std::string& path : Assets::List("Styles", ".json")) {
        for (const auto& [name, fields] : Assets::Data(path).Members()) {
            if (!styles.emplace(name, &fields.Raw()).second) fields.Fail("another file has a style of this name");
        }
    }
    return styles;
}

/// The fields of the named style or styles, under the component's own.
Json Styled(Json fields, const Place& place) {
    const Json names = Take(fields, "style");
    if (names.is_null()) return fields;
    static const std::map<std::string, const Json*> styles = LoadStyles();
    Json result = Json::object();
    // A single text iterates as one element in nlohmann::json, so "style" may be a name or a list.
    // Later names win over earlier ones, and a style can itself name styles, which go beneath its
    // own fields.
    for (const Json& name : names) {
        const auto style = name.is_string() ? styles.find(name.get<std::string>()) : styles.end();
        if (style == styles.end()) place.Inside("style").Fail("no such style: " + name.dump());
        Overlay(result, Styled(*style->second, place.Inheriting(style->first)));
    }
    Overlay(result, std::move(fields));
    return result;
}

void ApplyStyles(Json& object, const Place& place) {
    if (!object.is_object()) return;
    for (auto& member : object.items()) {
        if (IsComponentKey(member.key()))
            member.value() = Styled(std::move(member.value()), place.Inside(member.key()));
    }
    if (!object.contains("children")) return;
    for (auto& child : object["children"].items()) ApplyStyles(child.value(), place.Inside(child.key()));
}

}  // namespace

std::unique_ptr<DataFile> ExpandTemplate(const std::string& name, DataNode source) {
    const Place place{name};
    // Without arguments every parameter keeps its default. ExpandFile works on a copy, so the
    // source stays as written for templates that extend it.
    auto root = std::make_unique<Json>(ExpandFile(source.Raw(), nullptr, place));
    ApplyStyles(*root, place);
    return std::make_unique<DataFile>(name, std::move(root));
}

}  // namespace brimbo
