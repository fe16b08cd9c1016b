/*
 * Draws a panel from a small picture of its corners that is kept in the atlas and stretched to the
 * box. DrawPanel turns the shape into whole pixels, looks the picture up by its key and rasterises
 * it only when it is not found. A shape with no radius, border, lip, gloss or shadow is filled
 * directly.
 */
#include "engine/ui/graphics/panel.h"

#include <bit>

#include "engine/scene/palette.h"
#include "engine/scene/schema.h"
#include "engine/ui/draw/painter.h"

namespace brimbo {
namespace {

// Floats enter by their bits, so only identical measures share a picture. The fill's alpha is left
// out because the tint applies it, and a fading panel keeps one picture.
PatchKey KeyOf(const PanelShape& shape, Vec2 size, Color fill) {
    const auto bits = [](float value) { return std::bit_cast<uint32_t>(value); };
    return {PatchKey::PANEL,
            {bits(size.x), bits(size.y), bits(shape.radius), bits(shape.border), bits(shape.lip), bits(shape.gloss),
             bits(shape.shadow), shape.borderColor.Packed(), fill.WithAlpha(1).Packed()}};
}

}  // namespace

void Panel::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("radius", &Panel::_shape, &PanelShape::radius)
        .Field("border", &Panel::_shape, &PanelShape::border)
        .Field("borderColor", &Panel::_shape, &PanelShape::borderColor)
        .Field("lip", &Panel::_shape, &PanelShape::lip)
        .Field("gloss", &Panel::_shape, &PanelShape::gloss)
        .Field("shadow", &Panel::_shape, &PanelShape::shadow)
        .Field("shade", &Panel::_shade);
}

void Panel::Draw(Painter& painter, const Box& box) const {
    PanelShape shape = _shape;
    const bool dull = painter.Where().dull;
    if (dull) shape.borderColor = Dulled(shape.borderColor);
    DrawPanel(painter, box, shape, dull ? Dulled(Tint()) : Tint(), _shade);
}

void DrawPanel(Painter& painter, const Box& box, const PanelShape& shape, Color fill, Color shade) {
    const Vec2 pixelsPerUnit = Vec2(painter.Where().stretch, 1) * painter.Where().sharpness;
    const Vec2 pixels = glm::round(box.Size() * pixelsPerUnit);
    if (fill.a <= 0 || pixels.x < 1 || pixels.y < 1) return;
    if (shape.Plain()) return painter.Fill(box, fill, fill * shade);

    const PanelShape scaled = shape.InPixels(pixelsPerUnit.y, pixels);
    // Panels larger than the stretchable size share one picture of that size. The shadow comes off
    // the limit because rasterising adds its rows to the height.
    const Vec2 size = glm::min(glm::min(pixels, scaled.StretchableSize()), Vec2(Atlas::MAX_PICTURE - scaled.shadow));
    const Patch patch =
        painter.Find(KeyOf(scaled, size, fill), [&] { return Cutout{RasterisePanel(scaled, size, fill)}; });

    const Vec2 half = patch.size / 2.0f;
    const Vec2 border = half / pixelsPerUnit;
    const Vec2 corner = painter.Snapped(box.min);
    // With y upwards, the box grows down by the shadow. It spans whole pixels from a snapped
    // corner, so the corners are not resampled.
    const Box outer{corner - Vec2(0, scaled.shadow / pixelsPerUnit.y), corner + pixels / pixelsPerUnit};
    // The picture already holds the fill colour, so the tint brings only its opacity.
    const Color tint = Color{}.WithAlpha(fill.a);
    const Slicing slicing{
        {half.x, half.y, half.x, half.y}, {border.x, border.y, border.x, border.y}, fill.WithAlpha(1)};
    painter.NineSlice(outer, patch, slicing, tint, tint * shade);
}

}  // namespace brimbo
