/*
 * Builds solids as grids of vertices, row upon row, which Stitch then joins into triangles.
 * Ellipsoid, Cone, Torus and Disc each prepare a contour and leave the turning to Lathe;
 * RoundedBox and Tube lay their own rings. Grids that close on themselves repeat their first
 * column at the end, so the stitching needs no special case for the seam. Where an edge must stay
 * sharp, the same position is added again with another normal. Tolerances are distances on the
 * finished solid, so a solid built at unit size has to shrink them first.
 */
#include "engine/render/model/solids.h"

#include <algorithm>
#include <cmath>

#include "engine/render/model/mesh_edit.h"

namespace brimbo {
namespace {

constexpr int LEAST_SIDES = 5;
constexpr float QUARTER_TURN = PI / 2;
constexpr float SQUAREST_EXPONENT = 8;

int SidesOf(float radius, float radians, float tolerance) {
    // The floor is in proportion to the sweep: a full turn has at least 5 sides, a half turn 3
    // (2.5 rounded up). The 0.01 keeps a rounding error just above 5 from becoming 6.
    const int least = static_cast<int>(std::ceil(LEAST_SIDES * std::abs(radians) / (2 * PI) - 0.01f));
    return std::max(ArcSegments(radius, radians, tolerance), least);
}

// Moves a point of the unit circle out to the curve |x|^exponent + |y|^exponent = 1.
ContourPoint Squared(Vec2 direction, float exponent) {
    // Dividing by the curve's own measure of length puts the point on the curve; the curve's
    // gradient there is the normal. With exponent 8 the diagonal (0.707, 0.707) moves out to
    // (0.917, 0.917), while (1, 0) stays where it is.
    const Vec2 powers = glm::pow(glm::abs(direction), Vec2(exponent));
    const Vec2 gradient = glm::sign(direction) * glm::pow(glm::abs(direction), Vec2(exponent - 1));
    return {direction / std::pow(powers.x + powers.y, 1 / exponent), glm::normalize(gradient)};
}

Contour EllipsoidContour(float exponent, Vec2 slice, float tolerance) {
    // Finds the direction in which the squared curve reaches height y, so that the arc's ends land
    // on the slice once Squared has moved them. With exponent 2 and y = 0.5, x is 0.866 and the
    // angle 30 degrees.
    const auto angleAt = [&](float y) {
        return std::atan2(y, std::pow(1 - std::pow(std::abs(y), exponent), 1 / exponent));
    };
    Contour contour;
    AppendArc(contour, Vec2(0), 1, angleAt(slice.x), angleAt(slice.y), tolerance);
    for (ContourPoint& point : contour) point = Squared(point.position, exponent);
    // A cut end is closed by a flat lid from the axis to the edge. The edge point is added a
    // second time with a vertical normal, which keeps the rim sharp. An uncut end already meets
    // the axis and needs none.
    if (slice.x > -1) contour.insert(contour.begin(), {{{0, slice.x}, {0, -1}}, {contour.front().position, {0, -1}}});
    if (slice.y < 1) contour.insert(contour.end(), {{contour.back().position, {0, 1}}, {{0, slice.y}, {0, 1}}});
    return contour;
}

void SquareAcross(Vertex& vertex, float exponent) {
    const Vec2 across{vertex.position.x, vertex.position.z};
    const float radius = glm::length(across);
    // On the axis there is no direction to square, and the vertex is already in place.
    if (radius < 1e-5f) return;
    const ContourPoint squared = Squared(across / radius, exponent);
    // Only the direction of the horizontal part changes. Its length is kept, so the normal leans
    // up or down as much as before.
    const Vec2 normal = squared.normal * glm::length(Vec2(vertex.normal.x, vertex.normal.z));
    vertex.position = {squared.position.x * radius, vertex.position.y, squared.position.y * radius};
    vertex.normal = {normal.x, vertex.normal.y, normal.y};
}

Mesh SharpBox(Vec3 half) {
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal{0};
            normal[axis] = side;
            // Four vertices for each face, 24 in all, since neighbouring faces share positions but
            // not normals. The two other axes follow in cyclic order: for axis 1 they are z and x.
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                Vec3 position = normal;
                position[(axis + 1) % 3] = corner.x;
                position[(axis + 2) % 3] = corner.y;
                mesh.Add(position * half, normal);
            }
            mesh.Stitch(2, 2);
        }
    }
    return mesh;
}

// One ring of a tube. `lean` tilts its normals from straight out (0) to along the tube (a quarter turn).
void AddRing(Mesh& mesh, Vec4 point, Vec3 along, Vec3 across, float lean, int sides) {
    // One vertex more than there are sides: the last takes angle 0 again and so meets the first
    // exactly.
    for (int side = 0; side <= sides; ++side) {
        const float angle = 2 * PI * static_cast<float>(side % sides) / static_cast<float>(sides);
        const Vec3 out = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
        const Vec3 normal = out * std::cos(lean) + along * std::sin(lean);
        // Going out along the tilted normal draws the ring in and shifts it along the tube at
        // once. At a quarter turn it has shrunk to a single point, one radius beyond the path's
        // end.
        mesh.Add(Vec3(point) + normal * point.w, normal);
    }
}

Vec3 DirectionAt(const std::vector<Vec4>& path, size_t i) {
    // At either end of the path the neighbour is the point itself, so only the other segment has a
    // say. Where the two directions cancel out, or the points coincide, up is taken instead.
    const Vec3 in = Normalized(Vec3(path[i] - path[i > 0 ? i - 1 : i]));
    const Vec3 out = Normalized(Vec3(path[std::min(i + 1, path.size() - 1)] - path[i]));
    return glm::length(in + out) > 1e-4f ? glm::normalize(in + out) : Vec3(0, 1, 0);
}

// The direction square to `along` that is nearest `previous`, so that a tube does not twist.
Vec3 Across(Vec3 along, Vec3 previous) {
    const Vec3 across = previous - along * glm::dot(previous, along);
    return glm::length(across) > 1e-3f ? glm::normalize(across) : Across(along, {previous.y, previous.z, previous.x});
}

}  // namespace

Mesh Lathe(const Contour& contour, const Turning& turning) {
    float widest = 0;
    for (const ContourPoint& point : contour) widest = std::max(widest, point.position.x);
    const Vec2 sweep = glm::radians(turning.sweep);
    // A given number of sides overrules the tolerance. Otherwise the widest point of the contour
    // decides, as the same facets stray least where the radius is smaller.
    const int sides = turning.sides > 0 ? turning.sides : SidesOf(widest, sweep.y - sweep.x, turning.tolerance);
    Mesh mesh;
    for (const auto& [position, normal] : contour) {
        // A full turn with 4 sides has columns at 0, 90, 180, 270 and 360 degrees.
        for (int side = 0; side <= sides; ++side) {
            const float angle = glm::mix(sweep.x, sweep.y, static_cast<float>(side) / static_cast<float>(sides));
            const Vec3 out{std::sin(angle), 0, std::cos(angle)};
            mesh.Add(out * position.x + Vec3(0, position.y, 0), out * normal.x + Vec3(0, normal.y, 0));
        }
    }
    mesh.Stitch(contour.size(), sides + 1);
    return mesh;
}

Mesh Ellipsoid(Vec3 radii, float square, Vec2 slice, Turning turning) {
    const float exponent = glm::mix(2.0f, SQUAREST_EXPONENT, square);
    // Squaring bends the surface more tightly near the corners, so a full soft cube is cut to half
    // the tolerance.
    const float tolerance = turning.tolerance / (1 + square);
    const Contour contour =
        EllipsoidContour(exponent, glm::clamp(slice, -1.0f, 1.0f), tolerance / std::max({radii.x, radii.y, radii.z}));
    // The solid is built with radius 1 and scaled afterwards, which scales its errors too. For
    // radii (2, 1, 1) and a tolerance of 0.01 the unit solid must keep to 0.005.
    turning.tolerance = tolerance / std::max(radii.x, radii.z);
    Mesh mesh = Lathe(contour, turning);
    // Must come before Scale, because it expects the rings to be circles still.
    for (Vertex& vertex : mesh.vertices) SquareAcross(vertex, exponent);
    Scale(mesh, radii);
    return mesh;
}

Mesh Cone(float bottomRadius, float topRadius, float height, float round, const Turning& turning) {
    // The contour runs from the axis out along the bottom, up the side and back to the axis. A
    // radius of 0 leaves its corner out, as that would repeat the point on the axis.
    std::vector<Vec2> points{{0, -height / 2}};
    if (bottomRadius > 0) points.emplace_back(bottomRadius, -height / 2);
    if (topRadius > 0) points.emplace_back(topRadius, height / 2);
    points.emplace_back(0, height / 2);
    return Lathe(RoundedContour(points, round < turning.tolerance ? 0 : round, turning.tolerance), turning);
}

Mesh Torus(float ringRadius, float tubeRadius, const Turning& turning) {
    Contour contour;
    // The arc starts and ends on the inner side of the ring, so the contour closes on itself.
    AppendArc(contour, {ringRadius, 0}, tubeRadius, -PI, PI, turning.tolerance);
    return Lathe(contour, turning);
}

Mesh Disc(float innerRadius, float outerRadius, const Turning& turning) {
    // From the rim inwards, the same way that Cone's contour crosses its top.
    return Lathe({{{outerRadius, 0}, {0, 1}}, {{innerRadius, 0}, {0, 1}}}, turning);
}

Mesh Rectangle(Vec2 size) {
    Mesh mesh;
    for (const float z : {-size.y, size.y}) {
        for (const float x : {-size.x, size.x}) mesh.Add(Vec3(x, 0, z) / 2.0f, {0, 1, 0});
    }
    mesh.Stitch(2, 2);
    return mesh;
}

// A ball cut into eighths, which are moved out to the corners.
Mesh RoundedBox(Vec3 size, float round, float tolerance) {
    // No more than half the least side, or the core would have a negative size. A box of (1, 2, 3)
    // asked for 0.8 gets 0.5 and the core (0, 0.5, 1).
    round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
    if (round < tolerance) return SharpBox(size / 2.0f);
    const Vec3 core = size / 2.0f - round;
    Contour down;
    Contour around;
    // The profile is a quarter arc about the core's bottom and another about its top. Stitching
    // from one to the other makes the upright walls, as the gaps between the four arcs of `around`
    // do for the corners.
    for (const float half : {-1.0f, 0.0f}) {
        AppendArc(down, {0, half < 0 ? -core.y : core.y}, round, half * QUARTER_TURN, (half + 1) * QUARTER_TURN,
                  tolerance);
    }
    float angle = 0;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        AppendArc(around, corner * Vec2(core.x, core.z), round, angle, angle + QUARTER_TURN, tolerance);
        angle += QUARTER_TURN;
    }
    around.push_back(around.front());

    Mesh mesh;
    for (const ContourPoint& ring : down) {
        for (const ContourPoint& side : around) {
            // The outline is drawn at full width and pulled in along its normals. The widest rings
            // stay put; at the poles ring.position.x is 0, and each corner arc shrinks to a corner
            // of the core.
            const Vec2 position = side.position + side.normal * (ring.position.x - round);
            const Vec2 normal = side.normal * ring.normal.x;
            mesh.Add({position.x, ring.position.y, position.y}, {normal.x, ring.normal.y, normal.y});
        }
    }
    mesh.Stitch(down.size(), around.size());
    // The first and last rings leave the core's rectangle open, and one quad closes each. The
    // closing point drops out of the division: with 4 points to an arc there are 17, a quarter is
    // 4, and the lid's corners are 0, 4, 8 and 12.
    const auto quarter = static_cast<uint32_t>(around.size() / 4);
    for (const auto lid : {uint32_t{0}, static_cast<uint32_t>(mesh.vertices.size() - around.size())}) {
        mesh.Quad(lid, lid + quarter, lid + 2 * quarter, lid + 3 * quarter);
    }
    return mesh;
}

Mesh Tube(const std::vector<Vec4>& path, float tolerance) {
    const float thickest = std::ranges::max(path, {}, [](Vec4 point) { return point.w; }).w;
    // The thickest point settles the count for the whole tube, since rings can only be stitched
    // when they have equally many vertices.
    const int sides = SidesOf(thickest, 2 * PI, tolerance);
    const int capRings = ArcSegments(thickest, QUARTER_TURN, tolerance);
    Mesh mesh;
    Vec3 across{0, 0, 1};
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = DirectionAt(path, i);
        across = Across(along, across);
        // The first point gets the rings of its cap from the pole to the full circle, the last the
        // same in reverse, and a point between them a single ring. With 3 cap rings, two points
        // make 8 rings.
        for (int ring = i == 0 ? -capRings : 0; ring <= (i + 1 == path.size() ? capRings : 0); ++ring) {
            AddRing(mesh, path[i], along, across,
                    QUARTER_TURN * static_cast<float>(ring) / static_cast<float>(capRings), sides);
        }
    }
    mesh.Stitch(mesh.vertices.size() / (sides + 1), sides + 1);
    return mesh;
}

}  // namespace brimbo
