/*
 * Keeps a label's string and shapes it as late as possible. Set stores the text and drops the
 * shaped block, and Block builds it again from Text once something measures or draws. Text
 * resolves a waiting key first, which is why const methods write to mutable members.
 */
#include "engine/ui/graphics/label.h"

#include <utility>

#include "engine/scene/palette.h"
#include "engine/scene/schema.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/layout/placing.h"
#include "engine/ui/ui.h"

namespace brimbo {

void Label::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("text", &Label::_text)
        .Field("key", &Label::_key)
        .Field("size", &Label::_style, &TextStyle::size)
        .Field("shrink", &Label::_style, &TextStyle::shrink)
        .Field("spacing", &Label::_style, &TextStyle::spacing)
        .Field("outline", &Label::_style, &TextStyle::outline)
        .Field("shadow", &Label::_style, &TextStyle::shadow)
        .Field("outlineColor", &Label::_style, &TextStyle::outlineColor)
        .Field("align", &Label::_style, &TextStyle::align)
        .Field("wrap", &Label::_style, &TextStyle::wrap);
}

const std::string& Label::Text() const {
    // The exchange empties the key, so the lookup runs once and later calls return the stored
    // text.
    if (!_key.empty()) _text = Ui::Translate(std::exchange(_key, {}));
    return _text;
}

void Label::Key(std::string_view key) {
    Set(Ui::Translate(key), true);
}

void Label::Set(std::string_view text, bool trusted) {
    // A key still waiting would overwrite the new text at the next read, so it goes even when the
    // text is unchanged.
    _key.clear();
    if (text == _text && trusted == _trusted) return;
    _text = text;
    _trusted = trusted;
    _block.reset();
}

float Label::FittedSize() const {
    // Without a placement, as when no canvas lies above, there is no box to fit into and the
    // styled size stands.
    const auto placement = Place(Object());
    return placement ? Block().Fit(_style, placement->box.Size()) : _style.size;
}

TextBlock& Label::Block() const {
    if (!_block) _block.emplace(_trusted ? ReadMarkup(Text()) : ReadPlain(Text()));
    return *_block;
}

std::optional<Vec2> Label::PreferredSize(std::optional<float> width) const {
    return Block().NaturalSize(_style, width);
}

void Label::Draw(Painter& painter, const Box& box) const {
    if (Text().empty() || Tint().a <= 0) return;
    TextStyle style = _style;
    const bool dull = painter.Where().dull;
    if (dull) style.outlineColor = Dulled(style.outlineColor);
    Block().Draw(painter, box, style, dull ? Dulled(Tint()) : Tint());
}

}  // namespace brimbo
