/*
 * Shapes letters once, then breaks, fits and draws them for the box at hand. The constructor cuts
 * the letters into characters and gives each run with the same font to Shape, or to AddBoxes when
 * no font has them. Glyph offsets and advances are kept in ems, so another size needs new line
 * breaks but no new shaping. Fit leaves its result in _broken and _size, which ForEachGlyph reads,
 * so Fit must run first for the same box.
 */
#include "engine/ui/text/text_block.h"

#include <bit>
#include <cmath>
#include <numeric>

#include "engine/ui/draw/painter.h"
#include "engine/ui/text/characters.h"

namespace brimbo {
namespace {

/// How far the baseline lies below the middle of its line, in ems; capitals and ideographs then look centred.
constexpr float BASELINE = 0.335f;
constexpr float SHRINK_STEP = 0.94f;
constexpr float ENDLESS = 1e9f;

// A size of 20.3 pixels becomes 20.5, and the outline and drop follow from the rounded size, so
// that close sizes end in the same look.
GlyphLook LookOf(float pixels, float outline, float shadow) {
    // Half pixels are fine enough, and keep the many fitted sizes from filling the atlas.
    const float size = std::round(pixels * 2) / 2;
    return {size, outline * size, RoundToInt(shadow * size)};
}

Patch GlyphPatch(Painter& painter, const Glyph& glyph, const GlyphLook& look) {
    // The key names all that the picture depends on. A new field in GlyphLook that changes the
    // picture must be added here, or two different pictures would share one key.
    const PatchKey key{PatchKey::GLYPH,
                       {glyph.face->Id(), glyph.index, std::bit_cast<uint32_t>(look.size),
                        std::bit_cast<uint32_t>(look.outline), static_cast<uint32_t>(look.drop)}};
    return painter.Find(key, [&] { return glyph.face->Rasterise(glyph.index, look); });
}

/// Where the characters that the font of the one at `begin` draws come to an end.
size_t RunEnd(const std::vector<const Typeface*>& faces, size_t begin) {
    size_t end = begin + 1;
    while (end < faces.size() && faces[end] == faces[begin]) ++end;
    return end;
}

}  // namespace

TextBlock::TextBlock(std::vector<Letter> letters) : _letters(std::move(letters)), _advances(_letters.size()) {
    const std::vector<size_t> starts = CharacterStarts(_letters);
    std::vector<const Typeface*> faces;
    // The last start is the number of letters, so n characters have n + 1 starts and an empty text
    // has no character.
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        faces.push_back(Typeface::For(std::span(_letters).subspan(starts[i], starts[i + 1] - starts[i])));
    }
    for (size_t begin = 0, end = 0; begin < faces.size(); begin = end) {
        end = RunEnd(faces, begin);
        faces[begin] ? Shape(*faces[begin], starts[begin], starts[end]) : AddBoxes(starts, begin, end);
    }
}

// Glyphs are numbered by their letter in the whole block, hence `first`, while the advances handed
// over begin at the run itself.
void TextBlock::Shape(const Typeface& face, size_t first, size_t end) {
    face.Shape(std::span(_letters).subspan(first, end - first), static_cast<uint32_t>(first), _glyphs,
               std::span(_advances).subspan(first, end - first));
}

// One for each character, in the font's own sign for a missing glyph.
void TextBlock::AddBoxes(const std::vector<size_t>& starts, size_t begin, size_t end) {
    const Typeface& face = Typeface::StandIn();
    for (size_t i = begin; i < end; ++i) {
        _glyphs.push_back({&face, 0, static_cast<uint32_t>(starts[i]), {}});
        // The first letter carries the whole width; the character's other letters keep an advance
        // of 0.
        _advances[starts[i]] = face.Advance(0);
    }
    _boxes += static_cast<int>(end - begin);
}

BrokenText TextBlock::Break(const TextStyle& style, float size, float width) const {
    // The advances are in ems, so the width must be too: 280 units at size 28 are 10 ems.
    return BreakLines(_letters, _advances, style.wrap ? width / size : ENDLESS);
}

Vec2 TextBlock::NaturalSize(const TextStyle& style, std::optional<float> width) const {
    const BrokenText broken = Break(style, style.size, width.value_or(ENDLESS));
    return Vec2(broken.Width(), broken.lines.size() * style.spacing) * style.size;
}

float TextBlock::Fit(const TextStyle& style, Vec2 room) {
    constexpr float SLACK = 0.5f;
    if (room == _room) return _size;
    _room = room;
    // A size of 28 with a shrink of 0.4 stops at 11.2. The floor of 1 also gives the loop an end
    // when `shrink` is 0.
    const float smallest = std::max(style.size * style.shrink, 1.0f);
    // Clamping each step to `smallest` lets the size reach it exactly, which the comparison that
    // ends the loop relies on.
    for (_size = std::max(style.size, smallest);; _size = std::max(_size * SHRINK_STEP, smallest)) {
        _broken = Break(style, _size, room.x);
        const size_t lines = _broken.lines.size();
        const bool fits = !_broken.cutWord && _broken.Width() * _size <= room.x + SLACK &&
                          (lines == 1 || lines * style.spacing * _size <= room.y + SLACK);
        // At the smallest size the text is accepted even if it overflows or a word is cut.
        if (fits || _size == smallest) return _size;
    }
}

Box TextBlock::Inked(const Box& box, const TextStyle& style) {
    Fit(style, box.Size());
    // The last line is only as high as its letters.
    const float ems = (static_cast<float>(_broken.lines.size()) - 1) * style.spacing + 1;
    return box.Align(Vec2(_broken.Width(), ems) * _size, style.align);
}

template <class Visit>
void TextBlock::ForEachGlyph(const Box& box, const TextStyle& style, const Placement& where, Visit&& visit) const {
    const float lineHeight = style.spacing * _size;
    // A box without width but with the height of all lines is aligned to find where the first line
    // begins.
    float top = box.Align({0, lineHeight * _broken.lines.size()}, style.align).max.y;
    auto glyph = _glyphs.begin();
    for (const TextLine& line : _broken.lines) {
        // At size 28 and a spacing of 1.15 the first baseline lies 16.1 + 9.38 = 25.48 units below
        // the top.
        Vec2 pen(box.Align({line.width * _size, 0}, style.align).min.x, top - lineHeight / 2 - BASELINE * _size);
        // Wider and higher than the line itself, since accents and outlines reach beyond the
        // advances.
        const Box reach =
            Box::Around({box.Centre().x, pen.y}, {std::max(box.Size().x, line.width * _size * 2), 3 * _size});
        top -= lineHeight;
        while (glyph != _glyphs.end() && glyph->letter < line.begin) ++glyph;
        // The glyphs of a line skipped here are passed over when the next visible line looks for
        // its first one.
        if (where.clip.Overlap(where.toScreen.Bounds(reach)).Empty()) continue;
        for (size_t i = line.begin; i < line.end; ++i) {
            // A letter may have several glyphs or none; the pen moves once per letter either way.
            for (; glyph != _glyphs.end() && glyph->letter == i; ++glyph) {
                if (_letters[i].code != U' ') visit(*glyph, _letters[i], pen + glyph->offset * _size);
            }
            pen.x += _advances[i] * _size;
        }
    }
}

void TextBlock::Draw(Painter& painter, const Box& box, const TextStyle& style, Color color) {
    const float pixels = Fit(style, box.Size()) * painter.Where().sharpness;
    // All outlines go first, so that none covers the letter before it.
    if (style.outline > 0 || style.shadow > 0) {
        const GlyphLook look = LookOf(pixels, style.outline, style.shadow);
        // The outline fades along with the text.
        const Color ink = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
        ForEachGlyph(box, style, painter.Where(), [&](const Glyph& glyph, const Letter&, Vec2 pen) {
            painter.Stamp(GlyphPatch(painter, glyph, look), pen, ink);
        });
    }
    const GlyphLook look = LookOf(pixels, 0, 0);
    ForEachGlyph(box, style, painter.Where(), [&](const Glyph& glyph, const Letter& letter, Vec2 pen) {
        const Color own = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        painter.Stamp(GlyphPatch(painter, glyph, look), pen, own);
    });
}

float TextBlock::OffsetOf(size_t index) const {
    return std::accumulate(_advances.begin(), _advances.begin() + std::min(index, _advances.size()), 0.0f);
}

size_t TextBlock::IndexAt(float offset) const {
    size_t index = 0;
    // Passing the middle of a letter moves on to the gap behind it: with two letters of 0.6, an
    // offset of 0.7 gives 1. Offsets before the start give 0, those past the end the number of
    // letters.
    for (; index < _advances.size() && offset > _advances[index] / 2; ++index) offset -= _advances[index];
    return index;
}

}  // namespace brimbo
