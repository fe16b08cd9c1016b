/*
 * Draw takes one of three ways: a texture, a sliced sprite, or a sprite fitted to the box. The
 * first and last end in DrawFilled, which applies mirror, fill and tint, while slicing sees to
 * fill and tint itself. Each way of setting a source clears the other kind.
 */
#include "engine/ui/graphics/image.h"

#include <cmath>

#include "base/log.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/schema.h"
#include "engine/ui/draw/painter.h"

namespace brimbo {
namespace {

/// The shown part of a linear fill, as fractions of the box.
Box FilledPart(Image::Fill fill, float amount) {
    // A fill to the right and a completed radial one take the default, which is the whole box at
    // amount 1.
    switch (fill) {
        case Image::Fill::LEFT: return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::UP: return {{0, 0}, {1, amount}};
        case Image::Fill::DOWN: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// Where a hand that has gone that many turns clockwise from the top meets the edge, as fractions of the box.
Vec2 HandTip(float turns) {
    const Vec2 hand(std::sin(turns * 2 * PI), std::cos(turns * 2 * PI));
    // Dividing by the longer part pushes the tip from a circle out to a square: an eighth of a
    // turn gives (1, 1), the top right corner.
    return hand / std::max(std::abs(hand.x), std::abs(hand.y)) * 0.5f + 0.5f;
}

void DrawSweep(Painter& painter, const Box& box, const Box& uv, float turns, Color color) {
    // At eighths of a turn each corner of the box ends a triangle, so none is cut off. For 0.3
    // turns the triangles end at 0.125, 0.25 and 0.3.
    constexpr float CORNER_STEP = 1.0f / 8;
    const auto corner = [&](Vec2 fraction) { return Corner{box.At(fraction), uv.At(fraction), color}; };
    for (int step = 0; step * CORNER_STEP < turns; ++step) {
        const float end = std::min((step + 1) * CORNER_STEP, turns);
        painter.Triangle({corner(Vec2(0.5f)), corner(HandTip(step * CORNER_STEP)), corner(HandTip(end))});
    }
}

// A tint cannot take the colour out of a picture, so in a disabled button it fades instead.
Color Faded(Color tint, const Painter& painter) {
    constexpr float DULL_ALPHA = 0.5f;
    return painter.Where().dull ? tint.WithAlpha(tint.a * DULL_ALPHA) : tint;
}

Insets Scaled(const Insets& insets, float factor) {
    return {insets.left * factor, insets.top * factor, insets.right * factor, insets.bottom * factor};
}

}  // namespace

void Image::Describe(Schema& schema) {
    Graphic::Describe(schema);
    schema.Field("sprite", &Image::_sprite)
        .Field("slice", &Image::_slice)
        .Field("fill", &Image::ReadFill)
        .Field("amount", &Image::_amount)
        .Field("detail", &Image::_detail)
        .Field("stretch", &Image::_stretch)
        .Field("mirror", &Image::_mirror);
}

void Image::ReadFill(DataNode node) {
    _fill = node.Choice<Fill>({"right", "left", "up", "down", "radial"});
}

void Image::Source(Sprite sprite) {
    _sprite = sprite;
    _texture = nullptr;
}

void Image::Source(std::string_view path) {
    Source(Sprite::Load(path));
    // An empty path clears the picture and is no error.
    if (!_sprite && !path.empty()) Log::Error("no such sprite: {}", path);
}

void Image::Source(std::shared_ptr<Texture> texture) {
    _sprite = {};
    _texture = std::move(texture);
}

void Image::Draw(Painter& painter, const Box& box) const {
    if (box.Empty() || Tint().a <= 0 || _amount <= 0) return;
    if (_texture) return DrawTexture(painter, box);
    // Fitted and DrawSliced divide by this size.
    if (_sprite.NaturalSize().x == 0) return;
    if (_slice) return DrawSliced(painter, box);
    const Box fitted = Fitted(box, _sprite.NaturalSize());
    const float sharpness = painter.Where().sharpness;
    const Patch patch = _sprite.PatchFor(painter, fitted.Size() * sharpness * _detail);
    // Only this corner is snapped, and the size is rounded by itself, so the picture does not gain
    // or lose a pixel with its position: at sharpness 2, 33.3 units become 67 pixels, or 33.5
    // units.
    const Vec2 corner = painter.Snapped(fitted.min);
    if (patch.size.x > 0)
        DrawFilled(painter, {corner, corner + glm::round(fitted.Size() * sharpness) / sharpness}, patch.uv);
}

Box Image::Fitted(const Box& box, Vec2 natural) const {
    const Vec2 scale = box.Size() / natural;
    // The smaller scale keeps all of the picture inside: 100 by 50 in a box of 200 by 200 becomes
    // 200 by 100.
    return _stretch ? box : Box::Around(box.Centre(), natural * std::min(scale.x, scale.y));
}

void Image::DrawTexture(Painter& painter, const Box& box) const {
    const Box uv = _texture->BottomUp() ? Box{{0, 0}, {1, 1}} : Box{{0, 1}, {1, 0}};
    painter.UseTexture(_texture);
    DrawFilled(painter, Fitted(box, Vec2(_texture->Width(), _texture->Height())), uv);
    // Other widgets share the painter and would otherwise draw from this texture.
    painter.UseTexture(nullptr);
}

void Image::DrawSliced(Painter& painter, const Box& box) const {
    const Vec2 natural = _sprite.NaturalSize();
    const Patch patch = _sprite.PatchFor(painter, natural * painter.Where().sharpness * _detail);
    const Box part = FilledPart(_fill, _amount);
    const Color color = Faded(Tint(), painter);
    // A partial fill shrinks the nine pieces instead of cropping them, so the far border stays.
    // Cuts are in patch pixels: a border of 10 on a sprite 50 wide, with a patch of 100, cuts at
    // 20.
    painter.NineSlice(painter.Snapped(Box{box.At(part.min), box.At(part.max)}), patch,
                      {Scaled(*_slice, patch.size.x / natural.x), *_slice}, color, color);
}

void Image::DrawFilled(Painter& painter, const Box& box, Box uv) const {
    // Swapped before the fill picks its part, so the picture turns round but the filled side of
    // the box stays.
    if (_mirror) std::swap(uv.min.x, uv.max.x);
    if (_fill == Fill::RADIAL && _amount < 1) return DrawSweep(painter, box, uv, _amount, Faded(Tint(), painter));
    const Box part = FilledPart(_fill, _amount);
    painter.Quad({box.At(part.min), box.At(part.max)}, {uv.At(part.min), uv.At(part.max)}, Faded(Tint(), painter));
}

}  // namespace brimbo
