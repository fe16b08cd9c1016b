#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace brimbo {

/// An sRGB colour with straight alpha, each channel 0..1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
    /// Red in the lowest byte, as vertex buffers take it.
    uint32_t Packed() const;
};

Color Lerp(Color from, Color to, float t);

}  // namespace brimbo
