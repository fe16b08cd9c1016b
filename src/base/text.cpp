/*
 * Converts between UTF-8, UTF-16 and UTF-32 and offers small string helpers. Decoding goes through
 * TakeCodePoint and encoding to UTF-8 through Append. Malformed input does not fail a conversion:
 * each bad byte or unpaired surrogate becomes the replacement character. IsValidUtf8 uses the same
 * decoder but stops at the first error.
 */
#include "base/text.h"

#include <algorithm>

namespace brimbo::Text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t FIRST_ASTRAL = 0x10000;
constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t SURROGATE_BITS = 0x3FF;

bool IsScalar(char32_t code) {
    return code <= LAST_CODE_POINT && (code < HIGH_SURROGATES || code > LOW_SURROGATES + SURROGATE_BITS);
}

/// Takes one character off the front of `text`, or one byte when it is malformed.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    // The caller must pass non-empty text. The lead byte is removed even on failure, so loops over
    // the text always advance.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    const size_t tail = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (lead < 0xC0 || lead > 0xF4 || text.size() < tail) return std::nullopt;
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for a tail of 1, 2 or 3. E2 82 AC
    // starts as 2, then becomes 0x82 and finally 0x20AC.
    char32_t code = lead & (0x3F >> tail);
    for (const char byte : text.substr(0, tail)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, FIRST_ASTRAL};
    // Rejects overlong forms, such as C0 80 for 0, along with surrogates and values past the last
    // code point.
    if (code < SMALLEST[tail] || !IsScalar(code)) return std::nullopt;
    // The tail goes only on success, so after an error the following bytes are decoded afresh.
    text.remove_prefix(tail);
    return code;
}

// The lead byte carries the topmost bits and each tail byte six more: 0x20AC has a tail of 2 and
// gives E2 82 AC.
void Append(std::string& text, char32_t code) {
    if (!IsScalar(code)) code = REPLACEMENT;
    const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < FIRST_ASTRAL ? 2 : 3;
    constexpr char32_t LEAD[] = {0, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(LEAD[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& letter : result) {
        // Only ASCII letters change. Bytes of multi-byte characters lie outside both ranges, so
        // UTF-8 stays intact.
        if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
    }
    return result;
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCodePoint(text).value_or(REPLACEMENT);
    return result;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t code : ToUtf32(text)) {
        // U+1F600 leaves 0xF600 after the subtraction, whose upper bits 0x3D give D83D; the low
        // ten bits, 0x200, give DE00.
        if (code >= FIRST_ASTRAL) result += static_cast<char16_t>(HIGH_SURROGATES + ((code - FIRST_ASTRAL) >> 10));
        result += static_cast<char16_t>(code >= FIRST_ASTRAL ? LOW_SURROGATES + (code & SURROGATE_BITS) : code);
    }
    return result;
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) Append(result, code);
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    const auto isIn = [text](size_t i, char32_t block) {
        // Clearing the low ten bits leaves the start of the surrogate block. An index past the end
        // is in no block, so a high surrogate at the end counts as unpaired.
        return i < text.size() && (char32_t{text[i]} & ~SURROGATE_BITS) == block;
    };
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (isIn(i, HIGH_SURROGATES) && isIn(i + 1, LOW_SURROGATES)) {
            // The increment consumes the second half of the pair.
            code = FIRST_ASTRAL + ((code & SURROGATE_BITS) << 10 | (char32_t{text[++i]} & SURROGATE_BITS));
        }
        Append(result, code);
    }
    return result;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCodePoint(text)) return false;
    }
    return true;
}

size_t Length(std::string_view text) {
    // Counts UTF-16 units, so a character beyond U+FFFF counts as two.
    return ToUtf16(text).size();
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest is added even when empty: "a," gives "a" and "", and empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever, so it leaves the text unchanged. Inserted text is not
    // searched again: replacing "aa" with "b" in "aaa" gives "ba".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    // The result is a view into the caller's text. When nothing is left, npos + 1 wraps to 0 and
    // gives an empty view.
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

}  // namespace brimbo::Text
