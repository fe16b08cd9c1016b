// Reading the JSON that the backend stores for us. Older versions of the game wrote it too, so a member that is
// missing or of another type reads as false, 0 or empty.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "base/data_node.h"

namespace brimbo::JsonFields {

/// A value that is neither an object nor a list when the text is not JSON.
Json Parse(std::string_view text);
/// A null value when there is no such member.
const Json& Member(const Json& object, std::string_view name);

bool Flag(const Json& value);
/// The integer part, held within the type's range.
int64_t Long(const Json& value);
int Int(const Json& value);
std::string String(const Json& value);

}  // namespace brimbo::JsonFields
