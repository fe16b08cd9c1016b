#pragma once

#include "base/text.h"

namespace brimbo {

/// Like Text::Parse, for numbers that people may have typed: white space around it and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Text::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return Text::Parse<Number>(text);
}

}  // namespace brimbo
