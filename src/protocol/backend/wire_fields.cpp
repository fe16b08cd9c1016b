/*
 * Turns messages into JSON and back through one visitor, with a flag deciding the direction of
 * each field. A top-level call wraps the root object and hands it to the visitor; nested objects
 * and array elements get a WireFields of their own over a part of the same JSON tree. When
 * reading, values pass through the ReadValue overloads, which check the JSON type before
 * converting. Mismatches are thrown as WireError.
 */
#include "protocol/backend/wire_fields.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace brimbo {
namespace {

using Json = nlohmann::json;

void Expect(bool holds, const char* what) {
    if (!holds) throw WireError(std::string("expected ") + what);
}

void ReadValue(const Json& json, bool& value) {
    Expect(json.is_boolean(), "true or false");
    value = json.get<bool>();
}

// A number written as 2.0 is refused, since JSON holds it as floating point.
template <std::signed_integral Integer>
void ReadValue(const Json& json, Integer& value) {
    Expect(json.is_number_integer(), "a whole number");
    // The range is tested in the type the number is stored in. Read as int64_t,
    // 18446744073709551615 would turn into -1 and seem to fit; compared as uint64_t it is refused.
    Expect(json.is_number_unsigned() ? std::in_range<Integer>(json.get<uint64_t>())
                                     : std::in_range<Integer>(json.get<int64_t>()),
           "a smaller number");
    value = json.get<Integer>();
}

void ReadValue(const Json& json, double& value) {
    Expect(json.is_number(), "a number");
    value = json.get<double>();
}

void ReadValue(const Json& json, std::string& value) {
    Expect(json.is_string(), "a text");
    value = json.get<std::string>();
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& values) {
    Expect(json.is_array(), "an array");
    // Elements are added behind whatever the vector already holds, so it should come in empty.
    for (const Json& element : json) ReadValue(element, values.emplace_back());
}

template <class T>
void ReadValue(const Json& json, std::map<std::string, T>& values) {
    Expect(json.is_object(), "an object");
    for (const auto& member : json.items()) ReadValue(member.value(), values[member.key()]);
}

}  // namespace

WireFields::WireFields(Json& object, bool reading) : _object(object), _reading(reading) {
    if (reading) {
        Expect(object.is_object(), "a JSON object");
    } else {
        // A message that writes no field still gives {} and not null.
        object = Json::object();
    }
}

std::string WireFields::Write(const Visitor& visit) {
    Json object;
    WireFields fields(object, false);
    visit(fields);
    // Bytes that are not valid UTF-8 become replacement characters; by default the library would
    // throw its own exception.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WireFields::Read(std::string_view text, const Visitor& visit) {
    // The parser would take a NUL for the end of the text and never look at what follows.
    Expect(text.find('\0') == std::string_view::npos, "a JSON object");
    // With exceptions off, malformed text gives a discarded value. That is no object, so the
    // constructor below throws the WireError.
    Json object = Json::parse(text, nullptr, false);
    WireFields fields(object, true);
    visit(fields);
}

template <class T>
void WireFields::Value(const char* name, T& value) {
    Json& member = Member(name);
    if (!_reading) {
        member = value;
        return;
    }
    try {
        ReadValue(member, value);
    } catch (const WireError& error) {
        // Only the innermost field is named, as in "count: expected a whole number": Object and
        // Element add no name of their own.
        throw WireError(std::string(name) + ": " + error.what());
    }
}

// clang-format off
void WireFields::operator()(const char* name, bool& value) { Value(name, value); }
void WireFields::operator()(const char* name, int& value) { Value(name, value); }
void WireFields::operator()(const char* name, int64_t& value) { Value(name, value); }
void WireFields::operator()(const char* name, double& value) { Value(name, value); }
void WireFields::operator()(const char* name, std::string& value) { Value(name, value); }
void WireFields::operator()(const char* name, std::vector<std::string>& values) { Value(name, values); }
void WireFields::operator()(const char* name, TextMap& values) { Value(name, values); }
void WireFields::operator()(const char* name, CountMap& values) { Value(name, values); }
// clang-format on

void WireFields::EveryMember(CountMap& values) {
    if (_reading) {
        ReadValue(_object, values);
    } else {
        // The map replaces the whole object, including fields written before it.
        _object = values;
    }
}

// The check must come before the lookup, because operator[] adds a null member for an unknown
// name. Writing relies on just that to create the field.
Json& WireFields::Member(const char* name) {
    if (_reading && !Has(name)) throw WireError(std::string(name) + " is missing");
    return _object[name];
}

bool WireFields::Has(const char* name) const {
    return _object.contains(name);
}

void WireFields::Object(const char* name, const Visitor& visit) {
    WireFields fields(Member(name), _reading);
    visit(fields);
}

// Writing fills the array with nulls, for example [null,null] for a size of 2, and each Element
// call then turns one into an object. Reading ignores sizeToWrite and returns the size found.
size_t WireFields::ArraySize(const char* name, size_t sizeToWrite) {
    Json& array = Member(name);
    if (!_reading) array = Json::array_t(sizeToWrite);
    Expect(array.is_array(), "an array");
    return array.size();
}

// Call ArraySize first and keep the index below its result: it is what makes or checks the array
// indexed here.
void WireFields::Element(const char* name, size_t index, const Visitor& visit) {
    WireFields fields(Member(name)[index], _reading);
    visit(fields);
}

}  // namespace brimbo
