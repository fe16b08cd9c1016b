#pragma once

#include <string>
#include <string_view>

namespace brimbo {

/// One line of text and a caret in it. Positions count characters.
class TextEditor {
public:
    /// The most UTF-16 units that typing and pasting can bring it to.
    int limit = 200;

    const std::u32string& Letters() const { return _letters; }
    /// Replaces everything, past the limit too, and puts the caret at the end.
    void Reset(std::string_view text);

    size_t Caret() const { return _caret; }
    void Caret(size_t index);
    /// The next change then replaces all of the text.
    void SelectAll() { _allSelected = !_letters.empty(); }
    bool AllSelected() const { return _allSelected; }

    /// Drops line breaks and other control characters, and what goes past the limit.
    void Insert(std::string_view text);
    void EraseBefore();
    void EraseAfter();

private:
    bool EraseSelection();

    std::u32string _letters;
    size_t _caret = 0;
    bool _allSelected = false;
};

}  // namespace brimbo
