#pragma once

#include <cmath>

#include "base/math.h"

namespace brimbo {

/// The space that opens from `origin` towards `target`, `angle` degrees wide in all, and ends as far away as that.
class Cone {
public:
    Cone(Vec3 origin, Vec3 target, float angle)
        : _origin(origin),
          _axis(Normalized(target - origin)),
          _squaredReach(SquaredLength(target - origin)),
          _edge(std::cos(angle / 2 * DEG_TO_RAD)) {}

    /// The target itself is inside; the cone's side is not.
    bool Contains(Vec3 point) const {
        const Vec3 way = point - _origin;
        return SquaredLength(way) <= _squaredReach && Dot(_axis, Normalized(way)) > _edge;
    }

private:
    Vec3 _origin;
    Vec3 _axis;
    float _squaredReach;
    float _edge;  ///< The cosine of half the angle.
};

}  // namespace brimbo
