#pragma once

#include <cstddef>
#include <string_view>

namespace brimbo::backend {

/// A player code, in the options window and in the operator's commands, is this many hex digits in upper case: 80
/// bits, yet short enough to read out.
inline constexpr size_t PLAYER_CODE_DIGITS = 20;

/// Whether other players and the operator can tell this name apart from others: valid UTF-8 with no control, format
/// or other invisible characters, no blank but the plain space and none at either end, and not shaped like a player
/// code. Its length is checked apart.
bool IsClearDisplayName(std::string_view name);

}  // namespace brimbo::backend
