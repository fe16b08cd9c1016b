#pragma once

#include <span>
#include <vector>

#include "engine/ui/text/markup.h"

namespace brimbo {

/// The letters [begin, end) of a text, without the blanks at which the line was broken.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

struct BrokenText {
    std::vector<TextLine> lines;
    /// A word was wider than a line and had to be cut.
    bool cutWord = false;

    float Width() const;
};

/// Breaks at line feeds, after blanks and hyphens, and between Chinese or Japanese characters except inside a
/// katakana word or where their punctuation forbids it. `advances` holds each letter's width, in the unit of `width`.
BrokenText BreakLines(std::span<const Letter> letters, std::span<const float> advances, float width);

}  // namespace brimbo
