#include "engine/ui/text/line_breaks.h"

#include <algorithm>
#include <numeric>

namespace brimbo {
namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"、。，．・：；？！）」』】》〉”’…ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)%";
constexpr std::u32string_view NEVER_LAST = U"（「『【《〈“‘(";

// A box that was sized to its text must still hold it after rounding.
constexpr float SLACK = 1e-3f;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\u3000';
}

// Korean is left out: it has blanks between its words and reads best when broken there.
bool IsWrittenWithoutBlanks(char32_t code) {
    return (code >= 0x2E80 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFF9F) ||
           (code >= 0x20000 && code <= 0x3FFFF);
}

// A run of them is one borrowed word. The middle dot, which parts two such words, is not among them.
bool IsKatakana(char32_t code) {
    return (code >= U'ァ' && code <= U'ヺ') || code == U'ー';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos)
        return false;
    if (IsKatakana(before) && IsKatakana(after)) return false;
    return IsBlank(before) || before == U'-' || IsWrittenWithoutBlanks(before) || IsWrittenWithoutBlanks(after);
}

struct LineEnd {
    size_t end;
    size_t next;
    bool cutWord = false;
};

LineEnd FindLineEnd(std::span<const Letter> letters, std::span<const float> advances, size_t begin, float width) {
    size_t lastBreak = begin;
    float pen = 0;
    for (size_t i = begin; i < letters.size(); ++i) {
        if (letters[i].code == U'\n') return {i, i + 1};
        if (i > begin && MayBreakBetween(letters[i - 1].code, letters[i].code)) lastBreak = i;
        pen += advances[i];
        if (pen <= width + SLACK || i == begin || IsBlank(letters[i].code)) continue;
        if (lastBreak == begin) return {i, i, true};
        size_t end = lastBreak;
        while (end > begin && IsBlank(letters[end - 1].code)) --end;
        return {end, lastBreak};
    }
    return {letters.size(), letters.size() + 1};
}

}  // namespace

float BrokenText::Width() const {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

BrokenText BreakLines(std::span<const Letter> letters, std::span<const float> advances, float width) {
    BrokenText text;
    for (size_t begin = 0; begin <= letters.size();) {
        const LineEnd line = FindLineEnd(letters, advances, begin, width);
        const auto taken = advances.subspan(begin, line.end - begin);
        text.lines.push_back({begin, line.end, std::accumulate(taken.begin(), taken.end(), 0.0f)});
        text.cutWord |= line.cutWord;
        begin = line.next;
    }
    return text;
}

}  // namespace brimbo
