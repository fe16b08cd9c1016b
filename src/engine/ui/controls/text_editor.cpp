/*
 * Edits a line of code points while keeping the caret at the start of a character or at the end of
 * the text. Moves and erasures look up character boundaries, so a character made of several code
 * points is treated as one. Selection is all or nothing: inserting or erasing first clears a
 * selected text, and placing the caret drops the selection.
 */
#include "engine/ui/controls/text_editor.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "engine/ui/text/characters.h"

namespace brimbo {
namespace {

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
}

int Utf16Units(std::u32string_view codes) {
    // Code points above 0xFFFF take two UTF-16 units, so three code points with one such among
    // them count 4.
    return static_cast<int>(std::ranges::count_if(codes, [](char32_t code) { return code > 0xFFFF; }) + codes.size());
}

/// How many of `codes` fit in `room` UTF-16 units, counting whole characters only.
size_t Fitting(std::u32string_view codes, int room) {
    const std::vector<size_t> starts = CharacterStarts(codes);
    size_t end = 0;
    for (size_t i = 1; i < starts.size(); ++i) {
        room -= Utf16Units(codes.substr(end, starts[i] - end));
        // With room for 3 and characters of 1, 2 and 2 units, the room goes to 2, 0 and -2, so two
        // characters fit. Room that is negative from the start fits none.
        if (room < 0) break;
        end = starts[i];
    }
    return end;
}

}  // namespace

void TextEditor::Reset(std::string_view text) {
    _letters = Text::ToUtf32(text);
    Caret(_letters.size());
}

void TextEditor::Caret(size_t index) {
    _caret = StartFrom(index);
    _allSelected = false;
}

void TextEditor::Insert(std::string_view text) {
    EraseSelection();
    std::u32string typed = Text::ToUtf32(text);
    std::erase_if(typed, IsControl);
    // The room is measured after the selection has gone, so replacing a full text works.
    typed.resize(Fitting(typed, limit - Utf16Units(_letters)));
    _letters.insert(_caret, typed);
    // Looks the position up again, as the inserted text may join with the letters after it into
    // one character.
    Caret(_caret + typed.size());
}

void TextEditor::EraseBefore() {
    if (EraseSelection() || _caret == 0) return;
    const size_t start = StartBefore(_caret);
    _letters.erase(start, _caret - start);
    _caret = start;
}

void TextEditor::EraseAfter() {
    // At the end of the text both positions are equal, so nothing is erased.
    if (!EraseSelection()) _letters.erase(_caret, StartFrom(_caret + 1) - _caret);
}

bool TextEditor::EraseSelection() {
    if (!_allSelected) return false;
    Reset("");
    return true;
}

size_t TextEditor::StartFrom(size_t index) const {
    const std::vector<size_t> starts = CharacterStarts(_letters);
    // Rounds up to a boundary: with starts 0, 2 and 3, index 1 gives 2. The starts must include
    // the text's end, or the search could run past them.
    return *std::ranges::lower_bound(starts, std::min(index, _letters.size()));
}

size_t TextEditor::StartBefore(size_t index) const {
    const std::vector<size_t> starts = CharacterStarts(_letters);
    const auto at = std::ranges::lower_bound(starts, index);
    // The last start strictly before the index: with starts 0, 2 and 3, index 3 gives 2 and index
    // 2 gives 0.
    return at == starts.begin() ? 0 : *std::prev(at);
}

}  // namespace brimbo
