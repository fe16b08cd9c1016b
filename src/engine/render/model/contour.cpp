/*
 * Makes flat curves out of corner points and arcs, with as few straight pieces as the tolerance
 * allows. ArcSegments sets the count for arcs and rounded corners, while Spline measures its own
 * bulge. RoundedContour and ShadedContour also work out the normals; Spline returns bare points,
 * which ShadedContour can then take.
 */
#include "engine/render/model/contour.h"

#include <algorithm>
#include <cmath>

namespace brimbo {
namespace {

constexpr int MOST_SEGMENTS = 96;
constexpr int MOST_SPLINE_STEPS = 10;

// Turns the direction a quarter to the right: a step along +x gives (0, -1), the outside of an
// anticlockwise curve.
Vec2 Outward(Vec2 from, Vec2 to) {
    return Normalized(Vec2{to.y - from.y, from.x - to.x});
}

void AppendCorner(Contour& contour, Vec2 before, Vec2 corner, Vec2 after, float radius, float tolerance) {
    // Takes at most half of each edge, so the roundings of two neighbouring corners cannot
    // overlap. Radius 3 between edges of 4 and 10 becomes 2.
    const float reach = std::min({radius, glm::distance(before, corner) / 2, glm::distance(corner, after) / 2});
    const ContourPoint in{corner + Normalized(before - corner) * reach, Outward(before, corner)};
    const ContourPoint out{corner + Normalized(after - corner) * reach, Outward(corner, after)};
    // Rounding can push the dot product just past 1, where acos gives no number. With radius 0
    // this comes to one step, hence two points in one place with different normals: a sharp
    // corner.
    const int steps =
        ArcSegments(reach, std::acos(std::clamp(glm::dot(in.normal, out.normal), -1.0f, 1.0f)), tolerance);
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        // A quadratic curve pulled towards the corner, which leaves both edges without a kink.
        const Vec2 position = glm::mix(glm::mix(in.position, corner, t), glm::mix(corner, out.position, t), t);
        contour.push_back({position, Normalized(glm::mix(in.normal, out.normal, t))});
    }
}

template <typename Point>
Point CatmullRom(Point a, Point b, Point c, Point d, float t) {
    // Gives b at t = 0 and c at t = 1; a and d only steer the slopes there.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

int ArcSegments(float radius, float radians, float tolerance) {
    // A piece that spans an angle strays from its arc by about radius * angle² / 8, solved here
    // for the number of pieces. Radius 2, half a turn and tolerance 0.01 give 3.14 * 5 = 15.7, so
    // 16 pieces.
    const float segments = std::abs(radians) * std::sqrt(std::abs(radius) / (8 * tolerance));
    return std::clamp(static_cast<int>(std::ceil(segments)), 1, MOST_SEGMENTS);
}

void AppendArc(Contour& contour, Vec2 centre, float radius, float from, float to, float tolerance) {
    const int quarterTurns = static_cast<int>(std::round(std::abs(to - from) / (PI / 2)));
    // At least one piece per quarter turn, so that a tiny full circle still comes out as a square
    // and not as a single line.
    const int steps = std::max(ArcSegments(radius, to - from, tolerance), quarterTurns);
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        contour.push_back({centre + normal * radius, normal});
    }
}

Contour RoundedContour(const std::vector<Vec2>& points, float radius, float tolerance) {
    // Needs at least two points, since both ends take their normal from a neighbour.
    Contour contour{{points[0], Outward(points[0], points[1])}};
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        AppendCorner(contour, points[i - 1], points[i], points[i + 1], radius, tolerance);
    }
    contour.push_back({points.back(), Outward(points[points.size() - 2], points.back())});
    return contour;
}

Contour ShadedContour(const std::vector<Vec2>& points, bool closed, float creaseDegrees) {
    const size_t count = points.size();
    Contour contour;
    for (size_t i = 0; i < count; ++i) {
        // Adding count first keeps the unsigned index from dropping below 0 at the first point.
        Vec2 in = Outward(points[(i + count - 1) % count], points[i]);
        Vec2 out = Outward(points[i], points[(i + 1) % count]);
        // The ends of an open line have just one edge, which serves for both sides.
        if (!closed && i == 0) in = out;
        if (!closed && i == count - 1) out = in;
        // The corners of a square turn by 90 degrees: USUAL_CREASE keeps them sharp, NO_CREASE
        // smooths them.
        if (Angle(Vec3(in, 0), Vec3(out, 0)) < creaseDegrees) {
            contour.push_back({points[i], Normalized(in + out)});
        } else {
            contour.insert(contour.end(), {{points[i], in}, {points[i], out}});
        }
    }
    return contour;
}

template <typename Point>
std::vector<Point> Spline(const std::vector<Point>& points, bool closed, float tolerance) {
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round; an open one repeats its end points as the missing neighbours.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const auto along = [&](float t) { return CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t); };
        const float bulge = glm::distance(along(0.5f), glm::mix(at(i), at(i + 1), 0.5f));
        // Twice as many pieces stray about a quarter as far, hence the root. A bulge of 0.1 with
        // tolerance 0.01 gives 4.47, so 5 steps.
        const int steps =
            std::clamp(static_cast<int>(std::ceil(std::sqrt(2 * bulge / tolerance))), 1, MOST_SPLINE_STEPS);
        // Leaves out the end of the stretch, because the next one starts there.
        for (int step = 0; step < steps; ++step)
            curve.push_back(along(static_cast<float>(step) / static_cast<float>(steps)));
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

// The template's body is only visible here, so another point type needs its own line.
template std::vector<Vec2> Spline(const std::vector<Vec2>&, bool, float);
template std::vector<Vec4> Spline(const std::vector<Vec4>&, bool, float);

}  // namespace brimbo
