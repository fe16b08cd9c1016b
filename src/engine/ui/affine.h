#pragma once

#include "engine/ui/box.h"

namespace brimbo {

/// A move, turn and scale in the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 move, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const;

    /// The point that is taken to `point`. Not a number when the plane is scaled to nothing, so no box contains it.
    Vec2 Undo(Vec2 point) const;
    Box Bounds(const Box& box) const;
    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }
    bool Upright() const { return x.y == 0 && y.x == 0; }
};

}  // namespace brimbo
