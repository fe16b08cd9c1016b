/*
 * Polygons are dropped, taken whole or cut to the clip box, then stored as fans of triangles in
 * the order they arrive. Runs point into the indices and those into the vertices, so the three
 * lists are only emptied together.
 */
#include "engine/ui/draw/ui_mesh.h"

namespace brimbo {
namespace {

Box BoundsOf(std::span<const Corner> polygon) {
    Box bounds{polygon[0].at, polygon[0].at};
    for (const Corner& corner : polygon) bounds = {glm::min(bounds.min, corner.at), glm::max(bounds.max, corner.at)};
    return bounds;
}

Corner Between(const Corner& from, const Corner& to, float t) {
    return {Lerp(from.at, to.at, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

/// Keeps the part on one side of a line: `side` is 1 for above or right of it, -1 for the other.
std::vector<Corner> Cut(std::span<const Corner> polygon, int axis, float line, float side) {
    std::vector<Corner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = (from.at[axis] - line) * side;
        const float toDepth = (to.at[axis] - line) * side;
        if (fromDepth >= 0) kept.push_back(from);
        // The product is negative only where the edge truly crosses, so a corner on the line is
        // not added twice. Depths of 3 and -1 put the new corner at 3 / 4 of the edge.
        if (fromDepth * toDepth < 0) kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

uint32_t Premultiplied(Color color) {
    return Color{color.r * color.a, color.g * color.a, color.b * color.a, color.a}.Packed();
}

}  // namespace

void UiMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void UiMesh::Add(std::span<const Corner> polygon, const Box& clip, const std::shared_ptr<Texture>& texture) {
    const Box bounds = BoundsOf(polygon);
    if (clip.Overlap(bounds).Empty()) return;
    if (clip.Contains(bounds)) return Append(polygon, texture);
    // Each cut can add a corner to a convex polygon, so four may become eight.
    const auto narrowed = Cut(Cut(polygon, 0, clip.min.x, 1), 0, clip.max.x, -1);
    Append(Cut(Cut(narrowed, 1, clip.min.y, 1), 1, clip.max.y, -1), texture);
}

void UiMesh::Append(std::span<const Corner> polygon, const std::shared_ptr<Texture>& texture) {
    if (_runs.empty() || _runs.back().texture != texture) _runs.push_back({texture, _indices.size(), 0});
    const auto first = static_cast<uint32_t>(_vertices.size());
    for (const Corner& corner : polygon) _vertices.push_back({corner.at, corner.uv, Premultiplied(corner.color)});
    // This fan holds for convex polygons only: five corners give 0 1 2, 0 2 3 and 0 3 4. Fewer
    // than three, after cutting, add no indices.
    for (uint32_t i = 2; i < polygon.size(); ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    _runs.back().indexCount = _indices.size() - _runs.back().firstIndex;
}

}  // namespace brimbo
