#pragma once

#include <string_view>

#include "base/text.h"

namespace brimbo::server {

/// How long a text that a player typed may be: both ends included, in UTF-16 units as the game counts them.
struct LengthRange {
    size_t shortest;
    size_t longest;

    bool Admits(std::string_view text) const {
        const size_t length = Text::Length(text);
        return length >= shortest && length <= longest;
    }
};

}  // namespace brimbo::server
