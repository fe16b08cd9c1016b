#include "protocol/backend/display_name.h"

#include <re2/re2.h>

#include <string>

#include "base/text.h"

namespace brimbo::backend {
namespace {

// Controls, format characters such as U+200B, U+202E and U+FEFF, private use, line and paragraph separators, every
// blank but U+0020, and the letters and marks that show as nothing: fillers, variation selectors and the like.
constexpr const char* UNCLEAR =
    R"([\pC\p{Zl}\p{Zp}\x{A0}\x{1680}\x{2000}-\x{200A}\x{202F}\x{205F}\x{3000})"
    R"(\x{034F}\x{115F}\x{1160}\x{17B4}\x{17B5}\x{180B}-\x{180F}\x{2800}\x{3164}\x{FE00}-\x{FE0F}\x{FFA0})"
    R"(\x{E0100}-\x{E01EF}])";

}  // namespace

bool IsClearDisplayName(std::string_view name) {
    static const RE2 UNCLEAR_CHARACTER(UNCLEAR);
    static const RE2 PLAYER_CODE("(?i)[0-9a-f]{" + std::to_string(PLAYER_CODE_DIGITS) + "}");
    return !name.empty() && Text::IsValidUtf8(name) && name.front() != ' ' && name.back() != ' ' &&
           !RE2::PartialMatch(name, UNCLEAR_CHARACTER) && !RE2::FullMatch(name, PLAYER_CODE);
}

}  // namespace brimbo::backend
