// What Unicode says of the characters that a text is drawn from, by the ICU library.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/markup.h"

namespace brimbo {

/// Where each character as a reader sees it begins (an extended grapheme cluster: a letter with its accents, an
/// emoji with its modifiers and joined emoji), followed by the number of letters.
std::vector<size_t> CharacterStarts(std::u32string_view codes);
std::vector<size_t> CharacterStarts(std::span<const Letter> letters);

/// A character that shows nothing, such as a zero-width joiner or a variation selector (Default_Ignorable_Code_Point).
bool IsInvisible(char32_t code);

/// The composed form (NFC), in which an accent typed apart from its letter becomes one with it.
std::u32string Composed(std::u32string_view codes);

}  // namespace brimbo
