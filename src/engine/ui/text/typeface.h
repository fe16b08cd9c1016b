#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/draw/atlas.h"
#include "engine/ui/text/markup.h"

struct hb_buffer_t;

namespace brimbo {

/// How a glyph is to be rasterised, in pixels.
struct GlyphLook {
    float size = 0;
    /// Above 0, the picture is the glyph's outline: that much fatter, and reaching `drop` further down.
    float outline = 0;
    int drop = 0;
};

class Typeface;

/// A picture from a font, where the pen stands at the letter that begins its cluster, shifted by `offset` ems.
struct Glyph {
    const Typeface* face = nullptr;
    uint32_t index = 0;
    /// In the text.
    uint32_t letter = 0;
    Vec2 offset;
};

/// One installed font.
class Typeface {
public:
    /// League Spartan, or Noto Sans CJK for what that lacks; null when neither has all that shows of the character.
    /// Each font is opened when first needed.
    static const Typeface* For(std::span<const Letter> character);
    /// The font whose box stands for a character that no font has.
    static const Typeface& StandIn();

    /// `pattern` is for fontconfig, which falls back on another font when that one is not installed. `scale` evens out
    /// how large different fonts look at one size.
    Typeface(const std::string& pattern, float scale);
    ~Typeface();

    bool Has(char32_t code) const;
    /// Whether it draws all that shows of the character, composed or as typed.
    bool Draws(std::span<const Letter> character) const;
    /// Shapes `letters`, the first of which is the text's `first`: appends their glyphs, and adds each letter's
    /// advance in ems, kerned, to `advances`. What shows nothing gets no glyph.
    void Shape(std::span<const Letter> letters, uint32_t first, std::vector<Glyph>& glyphs,
               std::span<float> advances) const;
    /// In ems.
    float Advance(uint32_t glyph) const;
    /// White, from the pen's place on the baseline.
    Cutout Rasterise(uint32_t glyph, const GlyphLook& look) const;
    /// Tells fonts apart where glyphs are kept.
    uint32_t Id() const { return _id; }

private:
    struct Handles;

    void Place(hb_buffer_t* buffer, uint32_t first, std::vector<Glyph>& glyphs, std::span<float> advances) const;

    std::unique_ptr<Handles> _handles;
    float _scale;
    uint32_t _id;
};

}  // namespace brimbo
