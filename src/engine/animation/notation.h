// The bits of text that animation data is written in.
#pragma once

#include "base/text.h"

namespace brimbo::AnimationNotation {

/// Before the name of a pose or clip: its mirror image.
inline constexpr char MIRROR = '~';

/// What stands between the blanks.
inline std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Text::Split(text, ' ');
    std::erase(words, "");
    return words;
}

}  // namespace brimbo::AnimationNotation
