/*
 * Builds, combines and inverts plane transforms held as two axes and an origin.
 */
#include "engine/ui/affine.h"

#include <cmath>
#include <limits>

namespace brimbo {

Affine Affine::From(Vec2 move, float degrees, Vec2 scale) {
    const float radians = glm::radians(degrees);
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Vec2(std::cos(radians), std::sin(radians));
    // For 90 degrees and scale (2, 3), x is (0, 2) and y is (-3, 0), but for rounding.
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, move};
}

Affine Affine::operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
}

Vec2 Affine::Undo(Vec2 point) const {
    const float area = x.x * y.y - y.x * x.y;
    if (area == 0) return Vec2(std::numeric_limits<float>::quiet_NaN());
    const Vec2 moved = point - origin;
    return Vec2(moved.x * y.y - moved.y * y.x, moved.y * x.x - moved.x * x.y) / area;
}

Box Affine::Bounds(const Box& box) const {
    // Each side adds the reach of both axes: a 2 by 1 box turned by 90 degrees has bounds of 1 by
    // 2.
    return Box::Around(*this * box.Centre(), glm::abs(x * box.Size().x) + glm::abs(y * box.Size().y));
}

}  // namespace brimbo
