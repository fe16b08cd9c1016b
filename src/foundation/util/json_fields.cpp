/*
 * Reads loosely typed JSON without throwing on bad text or a wrong type: Parse and Member yield a
 * value that the typed readers turn into their defaults.
 */
#include "foundation/util/json_fields.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

namespace brimbo::JsonFields {

Json Parse(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

const Json& Member(const Json& object, std::string_view name) {
    // Static because the function returns a reference, which must outlive the call.
    static const Json NOTHING;
    const auto member = object.find(name);
    return member == object.end() ? NOTHING : *member;
}

bool Flag(const Json& value) {
    return value.is_boolean() && value.get<bool>();
}

int64_t Long(const Json& value) {
    // Just below 2^63, about 9.22e18, so the cast from double stays in range.
    constexpr double LIMIT = 9e18;
    if (value.is_number_float()) return static_cast<int64_t>(std::clamp(value.get<double>(), -LIMIT, LIMIT));
    // Unsigned values above INT64_MAX would turn negative in the cast.
    if (value.is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), INT64_MAX));
    return value.is_number() ? value.get<int64_t>() : 0;
}

int Int(const Json& value) {
    return static_cast<int>(std::clamp<int64_t>(Long(value), INT_MIN, INT_MAX));
}

std::string String(const Json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace brimbo::JsonFields
