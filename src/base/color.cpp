/*
 * Converts colours between hex text, float channels and packed bytes, and blends them channel by
 * channel.
 */
#include "base/color.h"

#include <charconv>

#include "base/math.h"

namespace brimbo {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits mean opaque: "#FF8000" becomes 0xFF8000FF, which splits into 255, 128, 0 and 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

uint32_t Color::Packed() const {
    // Clamping keeps a channel above 1 from spilling into its neighbour's byte. Opaque red packs
    // to 0xFF0000FF.
    const auto byte = [](float channel) { return static_cast<uint32_t>(RoundToInt(Clamp01(channel) * 255)); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace brimbo
