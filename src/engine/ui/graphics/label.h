#pragma once

#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text_block.h"

namespace brimbo {

/// Text that wraps, and shrinks until it fits its rectangle. Setting it is cheap: it is shaped when next drawn.
class Label : public Graphic {
public:
    static void Describe(Schema& schema);

    const std::string& Text() const;
    /// May hold <b> and <color='…'>.
    void Text(std::string_view text) { Set(text, true); }
    /// For whatever a player or a server wrote: tags show as they stand.
    void PlainText(std::string_view text) { Set(text, false); }
    /// Shows the translation of `key`.
    void Key(std::string_view key);

    /// The size that the letters have once fitted into the label's rectangle.
    float FittedSize() const;
    /// Where the letters lie once fitted into that box, which is the label's own.
    Box Inked(const Box& box) const { return Block().Inked(box, _style); }

    std::optional<Vec2> PreferredSize(std::optional<float> width) const override;
    void Draw(Painter& painter, const Box& box) const override;

private:
    void Set(std::string_view text, bool trusted);
    TextBlock& Block() const;

    TextStyle _style;
    bool _trusted = true;
    /// Translated when it is first needed, by which time the string table is loaded.
    mutable std::string _key;
    mutable std::string _text;
    mutable std::optional<TextBlock> _block;
};

}  // namespace brimbo
