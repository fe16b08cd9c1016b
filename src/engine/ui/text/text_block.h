#pragma once

#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/text/line_breaks.h"
#include "engine/ui/text/typeface.h"

namespace brimbo {

class Painter;
struct Placement;

struct TextStyle {
    /// The height of an em, in units.
    float size = 28;
    /// How far the text may shrink to fit, as a share of `size`; 1 forbids it.
    float shrink = 0.4f;
    /// The distance between lines, in ems.
    float spacing = 1.15f;
    /// The outline's width and how much further down it reaches, in ems, so that they shrink with the text.
    float outline = 0;
    float shadow = 0;
    Color outlineColor{0, 0, 0};
    Anchor align;
    bool wrap = true;
};

/// Shaped letters, and the lines that they were last broken into. Each character is drawn from the first font that
/// has all of it, or as one box when none has.
class TextBlock {
public:
    explicit TextBlock(std::vector<Letter> letters);

    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    /// The characters that show as a box.
    int Boxes() const { return _boxes; }

    /// At full size, wrapped at `width`.
    Vec2 NaturalSize(const TextStyle& style, std::optional<float> width) const;
    /// The largest size at which it fits `room`. One line is never too high.
    float Fit(const TextStyle& style, Vec2 room);
    /// Where its lines lie once fitted into `box`, outlines aside.
    Box Inked(const Box& box, const TextStyle& style);
    void Draw(Painter& painter, const Box& box, const TextStyle& style, Color color);

    // Along a single line, in ems.
    float OffsetOf(size_t index) const;
    /// The gap between letters that is nearest to `offset`.
    size_t IndexAt(float offset) const;

private:
    BrokenText Break(const TextStyle& style, float size, float width) const;
    /// The letters [first, end), which one font draws.
    void Shape(const Typeface& face, size_t first, size_t end);
    /// For the characters [begin, end) of those that begin at `starts`.
    void AddBoxes(const std::vector<size_t>& starts, size_t begin, size_t end);
    template <class Visit>
    void ForEachGlyph(const Box& box, const TextStyle& style, const Placement& where, Visit&& visit) const;

    std::vector<Letter> _letters;
    std::vector<float> _advances;
    /// In the order of their letters.
    std::vector<Glyph> _glyphs;
    int _boxes = 0;
    BrokenText _broken;
    Vec2 _room{-1, -1};
    float _size = 0;
};

}  // namespace brimbo
