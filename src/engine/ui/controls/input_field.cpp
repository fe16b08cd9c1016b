/*
 * Lets the player edit one line of text, with the keyboard held by one field at a time. Typing
 * events change the editor or the input method's unfinished text, and drawing joins the two into
 * one shaped block that also serves to place the caret and to find the letter under a press. The
 * focused field gets the typing, while the recent one is remembered after losing it, so that it
 * can take the keyboard back once a modal canvas over it has gone.
 */
#include "engine/ui/controls/input_field.h"

#include <cmath>

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/palette.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/hit_test.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/placing.h"
#include "engine/ui/text/characters.h"
#include "engine/ui/ui.h"

namespace brimbo {
namespace {

constexpr char32_t MASK = U'•';
/// In a masked field, for the code points of a character after its first: it draws nothing and takes no room.
constexpr char32_t HIDDEN = U'\u200B';
constexpr float CARET_WIDTH = 3;
constexpr double BLINK_SECONDS = 1;
constexpr float HINT_ALPHA = 0.4f;
constexpr float SELECTION_ALPHA = 0.3f;

Ref<InputField> focused;
/// The field that had the keyboard last, which may have lost it to a press on a button of its window.
Ref<InputField> recent;

/// One dot for each character as the reader sees it, whatever it is made of; the caret still counts code points.
std::vector<Letter> MaskedLetters(std::u32string_view text) {
    // Each code point keeps a letter, so that caret indices hold for masked text too. If a
    // character of two code points is followed by one of a single code point, the starts are 0, 2
    // and 3, and the letters are dot, hidden, dot.
    std::vector<Letter> letters(text.size(), Letter{HIDDEN});
    const std::vector<size_t> starts = CharacterStarts(text);
    for (size_t i = 0; i + 1 < starts.size(); ++i) letters[starts[i]].code = MASK;
    return letters;
}

std::vector<Letter> PlainLetters(std::u32string_view text) {
    std::vector<Letter> letters;
    // Control codes become spaces rather than being dropped, which would shift the caret against
    // the text.
    for (const char32_t code : text) letters.push_back({code < U' ' ? U' ' : code});
    return letters;
}

}  // namespace

void InputField::Describe(Schema& schema) {
    schema.Field("action", &InputField::_action)
        .Field("hint", &InputField::_hint)
        .Field("masked", &InputField::_masked)
        .Field("limit", &InputField::_editor, &TextEditor::limit)
        .Field("focus", &InputField::_focusOnShow)
        .Field("size", &InputField::_size)
        .Field("color", &InputField::_color)
        .Field("accent", &InputField::_accent)
        .Field("padding", &InputField::_padding);
}

InputField* InputField::Focused() {
    return focused;
}

void InputField::DropFocus() {
    // Unfinished text goes with the focus, but the recent field is left as it is, since OnUpdate
    // needs it to give the keyboard back.
    if (focused) focused->_composition.clear();
    focused = nullptr;
    Input::EndTyping();
}

std::string InputField::Text() const {
    return Text::ToUtf8(_editor.Letters());
}

void InputField::Text(std::string_view text) {
    _editor.Reset(text);
    _composition.clear();
}

void InputField::Focus() {
    if (focused != this) DropFocus();
    focused = recent = this;
    _typedAt = Time::Now();
    const auto placement = Place(Object());
    // Typing begins at a point in window pixels, the lower corner of the padded box, or at zero
    // when the field has no placement.
    Input::BeginTyping(placement ? placement->toScreen * placement->box.Inside(_padding).min : Vec2(0));
}

void InputField::OnShow() {
    if (_focusOnShow) Focus();
}

void InputField::OnHide() {
    if (focused == this) DropFocus();
    if (recent == this) recent = nullptr;
}

void InputField::OnUpdate() {
    if (recent != this) return;
    // The exchange stores the new state and yields the old one before the right side reads the
    // new, so this is true just on the update when the cover goes. Splitting or swapping the two
    // sides would break that.
    const bool uncovered = std::exchange(_covered, IsBeneathModal(Object())) && !_covered;
    if (uncovered && !focused) Focus();
}

void InputField::OnPress(const Touch& touch) {
    Focus();
    _composition.clear();
    // Turns the press into a distance along the whole text, in multiples of the letter size: with
    // size 30, a press 30 units into the line and 60 units scrolled off, it is 3. The unfinished
    // text must be cleared first, or its letters would count towards the index.
    _editor.Caret(Shown().IndexAt((touch.point.x - touch.box.Inside(_padding).min.x + _scroll) / _size));
}

void InputField::Type(const TextEvent& event) {
    using enum TextEvent::Kind;
    // The field keeps the focus beneath a popup, ready for when that closes, but a second Enter must not get through.
    if (IsBeneathModal(Object())) return;
    _typedAt = Time::Now();
    // Inserting ends the composition, so the finished text passes the check below and reaches the
    // editor; composing merely replaces what is unfinished.
    if (event.kind == COMPOSE || event.kind == INSERT)
        _composition = event.kind == COMPOSE ? Text::ToUtf32(event.text) : U"";
    // While the input method is composing, the editing keys are its own.
    if (!_composition.empty()) return;
    switch (event.kind) {
        case COMPOSE: return;
        case INSERT: return _editor.Insert(event.text);
        case BACKSPACE: return _editor.EraseBefore();
        case DELETE: return _editor.EraseAfter();
        case LEFT: return _editor.StepBack();
        case RIGHT: return _editor.StepForward();
        case HOME: return _editor.Caret(0);
        case END: return _editor.Caret(_editor.Letters().size());
        case SELECT_ALL: return _editor.SelectAll();
        case ENTER: return _action ? _action.Invoke() : FocusNext();
        case TAB: return FocusNext();
    }
}

void InputField::FocusNext() {
    const auto* canvas = Object().GetInParent<Canvas>();
    if (!canvas) return;
    const auto fields = canvas->Object().GetAllInChildren<InputField>();
    const size_t own = std::ranges::find(fields, this) - fields.begin();
    // Wraps round: after the last of three fields, (2 + 1) % 3 gives the first. A lone field
    // focuses itself again.
    fields[(own + 1) % fields.size()]->Focus();
}

TextBlock& InputField::Shown() const {
    std::u32string text = _editor.Letters();
    text.insert(_editor.Caret(), _composition);
    // Compares the unmasked text, so a change of masking alone would not rebuild the block. A
    // rebuild replaces the block in place, which ends the use of references returned earlier.
    if (_shown && text == _shownText) return *_shown;
    std::vector<Letter> letters = _masked ? MaskedLetters(text) : PlainLetters(text);
    _shownText = std::move(text);
    return _shown.emplace(std::move(letters));
}

TextBlock& InputField::Hint() const {
    if (!_hintBlock) _hintBlock.emplace(ReadPlain(_hint.empty() ? "" : Ui::Translate(_hint)));
    return *_hintBlock;
}

void InputField::Draw(Painter& painter, const Box& box) const {
    const Box line = box.Inside(_padding);
    TextStyle style{.size = _size, .align = {{0, 0.5f}}, .wrap = false};
    if (_editor.Letters().empty() && _composition.empty())
        Hint().Draw(painter, line, style, _color.WithAlpha(HINT_ALPHA));

    TextBlock& shown = Shown();
    KeepCaretInSight(shown, line.Size().x - CARET_WIDTH);
    Placement clipped = painter.Where();
    // The overlap keeps the clip already in force, so the text cannot spill out of a list that
    // holds the field.
    clipped.clip = clipped.clip.Overlap(clipped.toScreen.Bounds(line.Inside({-CARET_WIDTH})));
    painter.Where(clipped);
    style.shrink = 1;
    shown.Draw(painter, line.Moved({-_scroll, 0}), style, _color);
    if (focused == this) DrawMarks(painter, line.Moved({-_scroll, 0}), shown);
}

void InputField::KeepCaretInSight(const TextBlock& shown, float width) const {
    const float caret = shown.OffsetOf(_editor.Caret() + _composition.size()) * _size;
    const float overflow = std::max(0.0f, shown.OffsetOf(SIZE_MAX) * _size - width);
    // Scrolls just enough to show the caret, without leaving a gap after the text's end. With a
    // width of 200, a text of 500 and the caret at 450, the scroll goes from 0 to 250; moving the
    // caret to 100 brings it down to 100. Once the text fits, the overflow is 0 and so is the
    // scroll.
    _scroll = std::min({std::max(_scroll, caret - width), caret, overflow});
}

void InputField::DrawMarks(Painter& painter, const Box& line, const TextBlock& shown) const {
    const auto span = [&](size_t from, size_t to) {
        const Vec2 start = line.At({0, 0.5f});
        return Box{start + Vec2(shown.OffsetOf(from), -0.55f) * _size, start + Vec2(shown.OffsetOf(to), 0.55f) * _size};
    };
    if (_editor.AllSelected()) return painter.Fill(span(0, SIZE_MAX), _accent.WithAlpha(SELECTION_ALPHA));
    // Without unfinished text this box has no width, so the line below it vanishes and the caret
    // stands at the editor's own position.
    const Box composed = span(_editor.Caret(), _editor.Caret() + _composition.size());
    painter.Fill({composed.min, {composed.max.x, composed.min.y + CARET_WIDTH}}, _accent);
    // Counting from the last key or focus keeps the caret visible while typing: it shows at 0.3
    // seconds and at 1.3, but not at 0.7.
    if (std::fmod(Time::Now() - _typedAt, BLINK_SECONDS) < BLINK_SECONDS / 2) {
        painter.Fill({{composed.max.x, composed.min.y}, composed.max + Vec2(CARET_WIDTH, 0)}, _accent);
    }
}

}  // namespace brimbo
