/*
 * Turns UTF-8 text into letters that carry their own weight and colour. ReadMarkup goes from one
 * "<" to the next, giving the text before it to Append and the inside of the tag to Apply. The
 * reader keeps the current look between these calls, so they must come in the order of the text.
 * ReadPlain skips Apply, and its brackets remain letters.
 */
#include "engine/ui/text/markup.h"

#include "base/text.h"
#include "engine/scene/palette.h"

namespace brimbo {
namespace {

/// `value` is what follows "color=", with or without its quotes.
std::optional<Color> TagColor(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '\'' || value.front() == '"')) value = value.substr(1, value.size() - 2);
    return Palette::Find(value);
}

class MarkupReader {
public:
    /// False when the text between the angle brackets is no tag of ours.
    bool Apply(std::string_view tag) {
        constexpr std::string_view COLOR = "color=";
        if (tag == "b" || tag == "/b") {
            _heavy = tag == "b";
        } else if (tag == "/color" && !_colors.empty()) {
            // Returns to the colour around this one. With none open the tag is refused and stays
            // as text.
            _colors.pop_back();
        } else if (const auto color = tag.starts_with(COLOR) ? TagColor(tag.substr(COLOR.size())) : std::nullopt) {
            _colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    void Append(std::string_view text) {
        const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        for (const char32_t code : Text::ToUtf32(text)) {
            // A tab becomes a blank, and other codes below the blank are dropped.
            if (code >= U' ' || code == U'\n' || code == U'\t')
                letters.push_back({code == U'\t' ? U' ' : code, _heavy, color});
        }
    }

    std::vector<Letter> letters;

private:
    std::vector<Color> _colors;
    bool _heavy = false;
};

}  // namespace

std::vector<Letter> ReadMarkup(std::string_view text) {
    MarkupReader reader;
    for (size_t open; (open = text.find('<')) != text.npos;) {
        reader.Append(text.substr(0, open));
        const size_t close = text.find('>', open);
        const bool isTag = close != text.npos && reader.Apply(text.substr(open + 1, close - open - 1));
        // Just the bracket is taken as text and the search goes on behind it, so "a<<b>" still
        // finds its tag.
        if (!isTag) reader.Append("<");
        text.remove_prefix((isTag ? close : open) + 1);
    }
    reader.Append(text);
    return std::move(reader.letters);
}

std::vector<Letter> ReadPlain(std::string_view text) {
    MarkupReader reader;
    reader.Append(text);
    return std::move(reader.letters);
}

}  // namespace brimbo
