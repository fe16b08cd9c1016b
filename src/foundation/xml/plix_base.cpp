/*
 * Provides the cursor steps from which documents and nodes build their parsing. The caller owns
 * the offset and passes it by reference through every step, so each one resumes where the last
 * stopped. Reading past the end raises in At, while Skip simply stops there.
 */
#include "foundation/xml/plix_base.h"

#include <algorithm>

namespace brimbo {
namespace {

constexpr std::string_view COMMENT_OPEN = "<!--";
constexpr std::string_view COMMENT_CLOSE = "-->";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool OpensComment(std::string_view rest) {
    return rest.size() > COMMENT_OPEN.size() && rest.starts_with(COMMENT_OPEN);
}

// Two hyphens end a comment, whatever follows them.
size_t EndOfComment(std::string_view text, size_t start) {
    // The search starts behind the opening mark so that its own hyphens do not count. In
    // "<!--a-->b" the hyphens are found at 5 and the result is 8, the "b". A comment that never
    // closes runs to the end of the text.
    const size_t hyphens = text.find("--", start + COMMENT_OPEN.size());
    return hyphens == std::string_view::npos ? text.size() : std::min(hyphens + COMMENT_CLOSE.size(), text.size());
}

}  // namespace

char PlixBase::At(std::string_view text, size_t position) {
    if (position >= text.size()) throw XMLParsingException("Unexpected end of text");
    return text[position];
}

void PlixBase::Skip(std::string_view text, size_t& position) {
    while (position < text.size()) {
        if (IsSpace(text[position])) {
            ++position;
        } else if (OpensComment(text.substr(position))) {
            position = EndOfComment(text, position);
        } else {
            return;
        }
    }
}

std::string PlixBase::GetValue(std::string_view text, size_t& position, char stop1, char stop2, bool stopOnSpace) {
    // Callers with a single stop character pass it twice.
    const auto stops = [=](char c) { return c == stop1 || c == stop2 || (stopOnSpace && IsSpace(c)); };
    const size_t start = position;
    while (!stops(At(text, position))) ++position;
    return std::string(text.substr(start, position - start));
}

std::string PlixBase::ParseAttributes(std::string_view text, size_t& position, std::vector<PlixAttribute>& attributes,
                                      char end1, char end2) {
    Skip(text, position);
    std::string name = GetValue(text, position, end1, end2, true);
    Skip(text, position);
    // On return `position` rests on the end character, so the caller can tell which of the two it
    // was.
    while (At(text, position) != end1 && At(text, position) != end2) {
        attributes.push_back(ParseAttribute(text, position));
        Skip(text, position);
    }
    return name;
}

PlixAttribute PlixBase::ParseAttribute(std::string_view text, size_t& position) {
    std::string name = GetValue(text, position, '=', '=', true);
    Skip(text, position);
    ++position;  // the "="
    Skip(text, position);
    // Reads the quote and steps past it, so the value starts at `position`.
    const char quote = At(text, position++);
    if (quote != '"' && quote != '\'') throw XMLParsingException("Unexpected token after " + name);
    // Only the same kind of quote ends the value; spaces, ">", "/" and the other quote may stand
    // inside it.
    std::string value = GetValue(text, position, quote, quote, false);
    ++position;
    return {std::move(name), std::move(value)};
}

}  // namespace brimbo
