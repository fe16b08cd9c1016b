#include "engine/ui/text/characters.h"

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace brimbo {
namespace {

/// Below the combining accents every code point is a character of its own.
constexpr char32_t FIRST_JOINING = 0x300;
/// The soft hyphen is the first character that shows nothing.
constexpr char32_t FIRST_INVISIBLE = 0xAD;

void Check(UErrorCode status, const char* doing) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string(doing) + ": " + u_errorName(status));
}

icu::UnicodeString ToUnicodeString(std::u32string_view codes) {
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(codes.data()),
                                         static_cast<int32_t>(codes.size()));
}

// Only the main thread draws and edits text, and so only it breaks texts into characters.
icu::BreakIterator& Characters() {
    static const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        Check(status, "loading the rules of characters");
        return made;
    }();
    return *iterator;
}

}  // namespace

std::vector<size_t> CharacterStarts(std::u32string_view codes) {
    std::vector<size_t> starts;
    if (std::ranges::all_of(codes, [](char32_t code) { return code < FIRST_JOINING; })) {
        for (size_t i = 0; i <= codes.size(); ++i) starts.push_back(i);
        return starts;
    }
    const icu::UnicodeString text = ToUnicodeString(codes);
    icu::BreakIterator& iterator = Characters();
    iterator.setText(text);
    // The iterator counts UTF-16 units, and a letter beyond the first plane takes two.
    for (int32_t unit = iterator.first(); unit != icu::BreakIterator::DONE; unit = iterator.next())
        starts.push_back(static_cast<size_t>(text.countChar32(0, unit)));
    if (starts.empty()) starts.push_back(0);
    return starts;
}

std::vector<size_t> CharacterStarts(std::span<const Letter> letters) {
    std::u32string codes;
    for (const Letter& letter : letters) codes += letter.code;
    return CharacterStarts(codes);
}

bool IsInvisible(char32_t code) {
    return code >= FIRST_INVISIBLE &&
           u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

std::u32string Composed(std::u32string_view codes) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    Check(status, "loading a Unicode normalisation");
    const icu::UnicodeString composed = nfc->normalize(ToUnicodeString(codes), status);
    Check(status, "composing a character");
    std::u32string result(static_cast<size_t>(composed.countChar32()), U'\0');
    composed.toUTF32(reinterpret_cast<UChar32*>(result.data()), static_cast<int32_t>(result.size()), status);
    Check(status, "composing a character");
    return result;
}

}  // namespace brimbo
