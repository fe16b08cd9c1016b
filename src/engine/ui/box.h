#pragma once

#include "base/math.h"

namespace brimbo {

class DataNode;

/// Room kept free inside each edge of a box.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

/// A point of a box, as fractions of its sides.
struct Anchor {
    Vec2 at{0.5f, 0.5f};
};

/// An upright rectangle; y points up, as everywhere in the UI.
struct Box {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    /// The point at a fraction of each side: (0, 0) is the bottom left corner.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Contains(const Box& other) const {
        return other.min.x >= min.x && other.max.x <= max.x && other.min.y >= min.y && other.max.y <= max.y;
    }
    Box Inside(const Insets& insets) const {
        return {min + Vec2(insets.left, insets.bottom), max - Vec2(insets.right, insets.top)};
    }
    /// A box of that size whose anchor point lies on this one's.
    Box Align(Vec2 size, Anchor anchor) const {
        const Vec2 corner = At(anchor.at) - size * anchor.at;
        return {corner, corner + size};
    }
    Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Box Overlap(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// One number, [horizontal, vertical] or [left, top, right, bottom].
void Read(DataNode node, Insets& insets);
/// "center", "left", "top", "bottom-right" and so on, or [x, y].
void Read(DataNode node, Anchor& anchor);

}  // namespace brimbo
