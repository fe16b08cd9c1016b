#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/ui/draw/atlas.h"
#include "engine/ui/text/markup.h"

namespace brimbo {

/// How a glyph is to be rasterised, in pixels.
struct GlyphLook {
    float size = 0;
    /// Above 0, the picture is the glyph's outline: that much fatter, and reaching `drop` further down.
    float outline = 0;
    int drop = 0;
};

/// One installed font.
class Typeface {
public:
    /// League Spartan, or Noto Sans CJK for the letters that it lacks. Each is opened when first needed.
    static Typeface& For(const Letter& letter);

    /// `pattern` is for fontconfig, which falls back on another font when that one is not installed. `scale` evens out
    /// how large different fonts look at one size.
    Typeface(const std::string& pattern, float scale);
    ~Typeface();

    bool Has(char32_t code) const;
    /// Fills in each letter's advance in ems, kerned.
    void Measure(std::span<const Letter> letters, std::span<float> advances) const;
    /// White, from the pen's place on the baseline.
    Cutout Rasterise(char32_t code, const GlyphLook& look) const;

private:
    struct Handles;

    std::unique_ptr<Handles> _handles;
    float _scale;
};

}  // namespace brimbo
