/*
 * Computes the pixels of a rounded panel from distances to its edge. InPixels first rounds the
 * lengths, StretchableSize tells how small the picture may be, and RasterisePanel shades each
 * pixel by blending shifted and inset copies of the same rounded box.
 */
#include "engine/ui/graphics/panel_shape.h"

#include <cmath>

#include "engine/render/bitmap.h"

namespace brimbo {
namespace {

constexpr float SHADOW_ALPHA = 0.3f;
constexpr float GLOSS_WHITE = 0.42f;

/// Darker and a little richer, as a painted shadow is: plain black would turn yellow into olive.
Vec3 LipColor(Vec3 fill) {
    constexpr float DARKNESS = 0.84f;
    constexpr float RICHNESS = 0.45f;
    return fill * DARKNESS * glm::mix(Vec3(1), fill, RICHNESS);
}

/// How much of the pixel at `point`, from the centre, lies within the rounded box drawn in by `inset`.
float Coverage(Vec2 point, Vec2 size, float radius, float inset) {
    // The distance is negative inside, and the edge is softened over one pixel. For a width of 10
    // and radius 2, halfway up, a pixel centre at x 4.5 has distance -0.5 and coverage 1; one at
    // 5.5 has distance 0.5 and coverage 0.
    const Vec2 beyond = glm::abs(point) - size * 0.5f + radius;
    const float distance =
        glm::length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    return Clamp01(0.5f - distance - inset);
}

/// Premultiplied.
Vec4 ShadePixel(const PanelShape& shape, Vec2 size, Vec3 fill, Vec2 point) {
    // A positive `raise` moves the box up. With a lip of 3 the lowest 3 rows inside the border
    // fall outside the moved box and take the lip's colour; gloss moves it down and uncovers the
    // top.
    const auto covered = [&](float raise, float inset) {
        return Coverage(point - Vec2(0, raise), size, shape.radius, inset);
    };
    Vec3 face = fill;
    if (shape.gloss > 0)
        face = glm::mix(glm::mix(fill, Vec3(1), GLOSS_WHITE), face, covered(-shape.gloss, shape.border));
    if (shape.lip != 0) face = glm::mix(LipColor(fill), face, covered(shape.lip, shape.border));
    const Color& border = shape.borderColor;
    const Vec4 ink(border.r, border.g, border.b, 1);
    const float outer = covered(0, 0);
    const float inner = covered(0, shape.border);
    // The shadow counts only where the panel itself does not cover, and it is drawn in the
    // border's colour.
    const float shadow = shape.shadow > 0 ? covered(-shape.shadow, 0) * (1 - outer) * SHADOW_ALPHA : 0;
    return Vec4(face, 1) * inner + ink * ((outer - inner) * border.a + shadow);
}

/// A length that was asked for never rounds away to nothing.
float WholePixels(float pixels) {
    // So 0.3 becomes 1, -0.2 becomes -1 and 2.6 becomes 3, while 0 stays 0.
    return pixels == 0 ? 0 : std::copysign(std::max(1.0f, std::round(std::abs(pixels))), pixels);
}

}  // namespace

Insets PanelShape::Rim() const {
    // A negative lip widens the top inset, a positive one the bottom.
    return {border, border + std::max(-lip, 0.0f), border, border + std::max(lip, 0.0f)};
}

PanelShape PanelShape::InPixels(float pixelsPerUnit, Vec2 size) const {
    // The radius stops at half the shorter side: 8 on a panel of 40 by 10 becomes 5.
    return {std::min(WholePixels(radius * pixelsPerUnit), std::min(size.x, size.y) / 2),
            WholePixels(border * pixelsPerUnit),
            WholePixels(lip * pixelsPerUnit),
            WholePixels(gloss * pixelsPerUnit),
            WholePixels(shadow * pixelsPerUnit),
            borderColor};
}

Vec2 PanelShape::StretchableSize() const {
    // The extra pixel lies past the curve, where rows and columns repeat. Radius 8, border 2, lip
    // 3 and shadow 4 give a corner of 9 and a size of 18 by 34.
    const float corner = std::ceil(std::max(radius, border)) + 1;
    return 2.0f * Vec2(corner, corner + std::max({std::abs(lip), gloss, shadow}) + shadow);
}

Bitmap RasterisePanel(const PanelShape& shape, Vec2 size, Color fill) {
    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y + shape.shadow));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Measured at pixel centres from the panel's middle, with y upwards; the shadow's rows
            // come out below the lower edge.
            const Vec2 point(x + 0.5f - size.x / 2, size.y / 2 - y - 0.5f);
            // The cast cuts off the fraction, so adding a half rounds to the nearest value.
            const Vec4 color = ShadePixel(shape, size, {fill.r, fill.g, fill.b}, point) * float{UINT8_MAX} + 0.5f;
            for (int channel = 0; channel < Bitmap::CHANNELS; ++channel)
                bitmap.At(x, y)[channel] = static_cast<uint8_t>(color[channel]);
        }
    }
    return bitmap;
}

}  // namespace brimbo
