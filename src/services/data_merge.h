#pragma once

#include <optional>
#include <string>

namespace brimbo {

/// One value of the user data, which this game changed from `base` to `mine` while another game on the account saved
/// `theirs`: this game's where it changed the value, theirs elsewhere. Where all three are JSON objects it goes member
/// by member, so that a flag set here and a count raised there both stay.
std::string MergedValue(const std::optional<std::string>& base, const std::string& mine,
                        const std::optional<std::string>& theirs);

}  // namespace brimbo
