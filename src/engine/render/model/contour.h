#pragma once

#include <vector>

#include "base/math.h"

/// Flat curves that solids are turned or drawn out from. `tolerance` is always how far, in units, a straight piece may
/// stray from the true curve.
namespace brimbo {

struct ContourPoint {
    Vec2 position;
    Vec2 normal;
};

/// Runs anticlockwise, so the outside is on its right. A sharp corner is two points in one place.
using Contour = std::vector<ContourPoint>;

/// How many straight pieces an arc needs.
int ArcSegments(float radius, float radians, float tolerance);

/// Angles are radians from +x towards +y.
void AppendArc(Contour& contour, Vec2 centre, float radius, float from, float to, float tolerance);

/// An open line whose corners are rounded off with `radius`, or stay sharp with 0.
Contour RoundedContour(const std::vector<Vec2>& points, float radius, float tolerance);

inline constexpr float USUAL_CREASE = 50;
inline constexpr float NO_CREASE = 360;

/// Shades smoothly across every corner that turns by less than `creaseDegrees`.
Contour ShadedContour(const std::vector<Vec2>& points, bool closed, float creaseDegrees);

/// A smooth curve through the points.
template <typename Point>
std::vector<Point> Spline(const std::vector<Point>& points, bool closed, float tolerance);

}  // namespace brimbo
