#pragma once

#include <string>
#include <string_view>

namespace brimbo {

/// One line of text and a caret in it. Positions count code points, and the caret and erasing step over a character
/// as a reader sees it, however many code points make it.
class TextEditor {
public:
    /// The most UTF-16 units that typing and pasting can bring it to.
    int limit = 200;

    const std::u32string& Letters() const { return _letters; }
    /// Replaces everything, past the limit too, and puts the caret at the end.
    void Reset(std::string_view text);

    size_t Caret() const { return _caret; }
    /// At the first gap between characters from `index` on.
    void Caret(size_t index);
    void StepBack() { Caret(StartBefore(_caret)); }
    void StepForward() { Caret(_caret + 1); }
    /// The next change then replaces all of the text.
    void SelectAll() { _allSelected = !_letters.empty(); }
    bool AllSelected() const { return _allSelected; }

    /// Drops line breaks and other control characters, and the characters that go past the limit.
    void Insert(std::string_view text);
    void EraseBefore();
    void EraseAfter();

private:
    bool EraseSelection();
    size_t StartFrom(size_t index) const;
    size_t StartBefore(size_t index) const;

    std::u32string _letters;
    size_t _caret = 0;
    bool _allSelected = false;
};

}  // namespace brimbo
