#include "protocol/backend/name_characters.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <initializer_list>

namespace brimbo::backend {
namespace {

constexpr char32_t ZWNJ = 0x200C;
constexpr char32_t ZWJ = 0x200D;
constexpr char32_t EMOJI_PRESENTATION = 0xFE0F;
constexpr char32_t FIRST_TAG = 0xE0020;
constexpr char32_t CANCEL_TAG = 0xE007F;
// A letter of the Braille block without dots, which shows as a blank.
constexpr char32_t BRAILLE_BLANK = 0x2800;
constexpr uint8_t VIRAMA = 9;

bool Has(char32_t c, UProperty property) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), property);
}

int JoiningType(char32_t c) {
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_JOINING_TYPE);
}

bool IsOneOf(int value, std::initializer_list<int> values) {
    return std::ranges::find(values, value) != values.end();
}

bool IsTag(char32_t c) {
    return c >= FIRST_TAG && c <= CANCEL_TAG;
}

bool FollowsVirama(std::u32string_view name, size_t at) {
    return at > 0 && u_getCombiningClass(static_cast<UChar32>(name[at - 1])) == VIRAMA;
}

// RFC 5892 A.1: (Joining_Type L or D) (T)* ZWNJ (T)* (R or D).
bool JoinsLetters(std::u32string_view name, size_t at) {
    size_t before = at;
    while (before > 0 && JoiningType(name[before - 1]) == U_JT_TRANSPARENT) --before;
    size_t after = at + 1;
    while (after < name.size() && JoiningType(name[after]) == U_JT_TRANSPARENT) ++after;
    return before > 0 && IsOneOf(JoiningType(name[before - 1]), {U_JT_LEFT_JOINING, U_JT_DUAL_JOINING}) &&
           after < name.size() && IsOneOf(JoiningType(name[after]), {U_JT_RIGHT_JOINING, U_JT_DUAL_JOINING});
}

// An element of a ZWJ sequence ends with a pictograph, a skin tone, U+FE0F or a tag sequence's end.
bool JoinsEmoji(std::u32string_view name, size_t at) {
    if (at == 0 || at + 1 >= name.size() || !Has(name[at + 1], UCHAR_EXTENDED_PICTOGRAPHIC)) return false;
    const char32_t before = name[at - 1];
    return before == EMOJI_PRESENTATION || before == CANCEL_TAG || Has(before, UCHAR_EXTENDED_PICTOGRAPHIC) ||
           Has(before, UCHAR_EMOJI_MODIFIER);
}

// An emoji, tags, and one cancel tag at their end, as in the flag of Scotland.
bool InTagSequence(std::u32string_view name, size_t at) {
    size_t first = at;
    while (first > 0 && IsTag(name[first - 1]) && name[first - 1] != CANCEL_TAG) --first;
    size_t last = at;
    while (name[last] != CANCEL_TAG && last + 1 < name.size() && IsTag(name[last + 1])) ++last;
    return first > 0 && Has(name[first - 1], UCHAR_EMOJI) && name[last] == CANCEL_TAG && last > first;
}

bool IsFreeform(char32_t c) {
    constexpr uint32_t REFUSED = U_GC_C_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;
    return (U_MASK(u_charType(static_cast<UChar32>(c))) & REFUSED) == 0 &&
           !Has(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && c != BRAILLE_BLANK;
}

}  // namespace

bool MayStandAt(std::u32string_view name, size_t at) {
    const char32_t c = name[at];
    if (c == ZWJ) return FollowsVirama(name, at) || JoinsEmoji(name, at);
    if (c == ZWNJ) return FollowsVirama(name, at) || JoinsLetters(name, at);
    if (c == EMOJI_PRESENTATION) return at > 0 && Has(name[at - 1], UCHAR_EMOJI);
    if (IsTag(c)) return InTagSequence(name, at);
    return IsFreeform(c);
}

}  // namespace brimbo::backend
