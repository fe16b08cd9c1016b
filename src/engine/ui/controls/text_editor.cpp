#include "engine/ui/controls/text_editor.h"

#include <algorithm>

#include "base/text.h"

namespace brimbo {
namespace {

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
}

int Utf16Units(char32_t code) {
    return code > 0xFFFF ? 2 : 1;
}

}  // namespace

void TextEditor::Reset(std::string_view text) {
    _letters = Text::ToUtf32(text);
    Caret(_letters.size());
}

void TextEditor::Caret(size_t index) {
    _caret = std::min(index, _letters.size());
    _allSelected = false;
}

void TextEditor::Insert(std::string_view text) {
    EraseSelection();
    int room = limit;
    for (const char32_t code : _letters) room -= Utf16Units(code);
    for (const char32_t code : Text::ToUtf32(text)) {
        if (IsControl(code)) continue;
        room -= Utf16Units(code);
        if (room < 0) return;
        _letters.insert(_caret++, 1, code);
    }
}

void TextEditor::EraseBefore() {
    if (!EraseSelection() && _caret > 0) _letters.erase(--_caret, 1);
}

void TextEditor::EraseAfter() {
    if (!EraseSelection()) _letters.erase(_caret, 1);
}

bool TextEditor::EraseSelection() {
    if (!_allSelected) return false;
    Reset("");
    return true;
}

}  // namespace brimbo
