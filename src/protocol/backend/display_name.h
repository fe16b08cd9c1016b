// Display names as players write them, and as the server, the rooms and the operator tell them apart.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace brimbo::backend {

/// A player code, in the options window and in the operator's commands, is this many hex digits in upper case: 80
/// bits, yet short enough to read out.
inline constexpr size_t PLAYER_CODE_DIGITS = 20;

enum class NAME_FAULT {
    NONE,
    /// Some character is invisible, or a control, or not one that a name may have there.
    UNCLEAR,
    /// It reads as a player code, even with O for 0 or l for 1.
    LIKE_PLAYER_CODE,
};

/// The name as it is kept and shown, by RFC 8266 (the PRECIS Nickname profile): every space as U+0020, none at
/// either end and none doubled, in NFKC but for the Hangul letters typed alone. Nothing when it is not UTF-8, is far
/// too long for a name, or does not settle.
std::optional<std::string> PrepareDisplayName(std::string_view name);

/// Whether a prepared name may be shown to other players; one that is not prepared is UNCLEAR. Its length is checked
/// apart.
NAME_FAULT FaultOfDisplayName(std::string_view prepared);

/// Two names are one name when these are equal: the prepared name, fully case-folded and without default-ignorable
/// characters. A text that cannot be prepared is its own fold.
std::string FoldDisplayName(std::string_view name);

/// Two names look alike when these are equal: the UTS #39 skeleton, taken before and after case folding so that
/// look-alikes meet in either case (capital I and small l, Cyrillic а and Latin a).
std::string SkeletonOfDisplayName(std::string_view name);

}  // namespace brimbo::backend
