#pragma once

#include <string>

#include "engine/scene/action.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/text_editor.h"
#include "engine/ui/text/text_block.h"

namespace brimbo {

struct TextEvent;

/// One line that the player types. It draws its own text, hint and caret; a Panel before it on the object is its frame.
/// Enter runs its action; Tab, or Enter in a field without one, moves to the window's next field. The field that had
/// the keyboard last takes it back when a popup that covered it closes, as after the notice of a refusal.
class InputField : public Control {
public:
    static void Describe(Schema& schema);
    /// The field that has the keyboard, if any.
    static InputField* Focused();
    static void DropFocus();

    std::string Text() const;
    void Text(std::string_view text);
    bool Masked() const { return _masked; }
    void Focus();
    /// So that typing replaces the text.
    void SelectAll() { _editor.SelectAll(); }

    void Type(const TextEvent& event);
    void Draw(Painter& painter, const Box& box) const override;
    void OnPress(const Touch& touch) override;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void OnUpdate() override;
    void FocusNext();
    /// What is on show: masked, and with the input method's unfinished text at the caret. Shaped again only when
    /// that changes.
    TextBlock& Shown() const;
    TextBlock& Hint() const;
    void KeepCaretInSight(const TextBlock& shown, float width) const;
    /// The caret, the selection and the line under unfinished text.
    void DrawMarks(Painter& painter, const Box& line, const TextBlock& shown) const;

    TextEditor _editor;
    std::u32string _composition;
    BoundAction _action;
    std::string _hint;
    Color _color{0, 0, 0};
    Color _accent{0, 0.5f, 1};
    Insets _padding{18, 0, 18, 0};
    float _size = 30;
    bool _masked = false;
    bool _focusOnShow = false;
    /// Beneath a modal canvas at the last update.
    bool _covered = false;
    double _typedAt = 0;
    /// Units of a long text that lie off the left edge, to keep the caret in sight.
    mutable float _scroll = 0;
    mutable std::u32string _shownText;
    mutable std::optional<TextBlock> _shown;
    mutable std::optional<TextBlock> _hintBlock;
};

}  // namespace brimbo
