#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/color.h"

namespace brimbo {

/// One character with the look that its tags gave it.
struct Letter {
    char32_t code = 0;
    bool heavy = false;
    std::optional<Color> color;
};

/// Reads `<b>` and `<color='#RRGGBB[AA]'>` (or a colour's name) out of UTF-8 text. Any other tag stays as text.
std::vector<Letter> ReadMarkup(std::string_view text);

/// The characters as they stand, for text that a player or a server wrote.
std::vector<Letter> ReadPlain(std::string_view text);

}  // namespace brimbo
