#include "engine/ui/draw/painter.h"

#include <algorithm>

namespace brimbo {
namespace {

Cutout White() {
    Bitmap white(2, 2);
    std::ranges::fill(white.pixels, UINT8_MAX);
    return {white};
}

/// The four lines that cut a box into nine, as the points where they cross on its diagonal.
std::array<Vec2, 4> Lines(const Box& outer, const Box& inner) {
    return {outer.min, inner.min, inner.max, outer.max};
}

Box Cell(const std::array<Vec2, 4>& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

/// What is inside the borders, which give way evenly where the box is too small for them.
Box Middle(const Box& box, const Insets& borders) {
    const Vec2 share = glm::min(box.Size() / glm::max(borders.Total(), Vec2(POSITION_EPSILON)), Vec2(1));
    return box.Inside(
        {borders.left * share.x, borders.top * share.y, borders.right * share.x, borders.bottom * share.y});
}

}  // namespace

// On a software rasteriser, fetching from the atlas is two thirds of what a pixel costs. Dimmers, backdrops and the
// middles of windows are most of the pixels, and worth a draw call of their own that fetches nothing.
void Painter::Flat(const Box& box, Color top, Color bottom) {
    constexpr float LARGE_AREA = 300 * 200;
    const Vec2 white = Find({PatchKey::WHITE}, White).uv.Centre();
    Quad(box, {white, white}, top, bottom, box.Size().x * box.Size().y >= LARGE_AREA ? nullptr : _texture);
}

void Painter::Stamp(const Patch& patch, Vec2 at, Color color) {
    const Vec2 corner = Snapped(at) + patch.offset / _where.sharpness;
    Quad({corner, corner + patch.size / _where.sharpness}, patch.uv, color);
}

void Painter::NineSlice(const Box& box, const Patch& patch, const Slicing& slicing, Color top, Color bottom) {
    if (box.Empty() || patch.size.x == 0) return;
    const Box cut = Box{{0, 0}, patch.size}.Inside(slicing.cuts);
    const auto uvs = Lines(patch.uv, {patch.uv.At(cut.min / patch.size), patch.uv.At(cut.max / patch.size)});
    const auto lines = Lines(box, Middle(box, slicing.borders));
    const auto colorAt = [&](float y) { return Lerp(bottom, top, InverseLerp(box.min.y, box.max.y, y)); };
    constexpr int MIDDLE = 4;
    for (int i = 0; i < 9; ++i) {
        const Box cell = Cell(lines, i % 3, i / 3);
        if (i == MIDDLE && slicing.middle) {
            Flat(cell, *slicing.middle * colorAt(cell.max.y), *slicing.middle * colorAt(cell.min.y));
        } else {
            Quad(cell, Cell(uvs, i % 3, i / 3), colorAt(cell.max.y), colorAt(cell.min.y), _texture);
        }
    }
}

Vec2 Painter::Snapped(Vec2 point) const {
    // Many edges lie exactly between two pixels; the bias sends them all the same way despite rounding errors.
    constexpr float HALF_AND_BIAS = 0.51f;
    const Affine& toScreen = _where.toScreen;
    return _where.still && toScreen.Upright() ? toScreen.Undo(glm::floor(toScreen * point + HALF_AND_BIAS)) : point;
}

void Painter::Quad(const Box& box, const Box& uv, Color top, Color bottom, const std::shared_ptr<Texture>& texture) {
    if (box.Empty()) return;
    std::array<Corner, 4> corners{{{box.min, uv.min, bottom},
                                   {{box.max.x, box.min.y}, {uv.max.x, uv.min.y}, bottom},
                                   {box.max, uv.max, top},
                                   {{box.min.x, box.max.y}, {uv.min.x, uv.max.y}, top}}};
    Add(corners, texture);
}

void Painter::Add(std::span<Corner> polygon, const std::shared_ptr<Texture>& texture) {
    for (Corner& corner : polygon) {
        corner.at = _where.toScreen * corner.at;
        corner.color.a *= _where.alpha;
    }
    _mesh.Add(polygon, _where.clip, texture);
}

}  // namespace brimbo
