/*
 * Turns a flat outline into a solid plate along z: a front, a back and a bevelled rim between
 * them. Extrusion tidies the outline and makes it anticlockwise, which the inset and the ear test
 * rely on. Inset gives one face point per outline point in the same order, so the triangles found
 * on the outline serve both faces as well.
 */
#include <algorithm>
#include <numeric>

#include "engine/render/model/solids.h"

namespace brimbo {
namespace {

constexpr float LONGEST_MITRE = 2.5f;

// Twice the signed area of a, b, c, positive when c lies left of the line from a to b: (0,0),
// (1,0), (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsClockwise(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += Turn(Vec2(0), polygon[i], polygon[(i + 1) % polygon.size()]);
    return area < 0;
}

// The corner at b must bulge outwards and no remaining point may lie in the triangle. A point on
// its border blocks it too, and a straight corner is no ear.
bool IsEar(const std::vector<Vec2>& polygon, const std::vector<uint32_t>& left, uint32_t a, uint32_t b, uint32_t c) {
    const auto covers = [&](uint32_t i) {
        return i != a && i != b && i != c && Turn(polygon[a], polygon[b], polygon[i]) >= 0 &&
               Turn(polygon[b], polygon[c], polygon[i]) >= 0 && Turn(polygon[c], polygon[a], polygon[i]) >= 0;
    };
    return Turn(polygon[a], polygon[b], polygon[c]) > 0 && std::ranges::none_of(left, covers);
}

// Fills an anticlockwise polygon by cutting off one ear after another.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<uint32_t> triangles;
    // A full round without an ear ends the loop, so an outline that crosses itself leaves a gap
    // instead of hanging. A square gives 0, 1, 2 and then 2, 3, 0.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const size_t middle = (at + 1) % left.size();
        const uint32_t a = left[at], b = left[middle], c = left[(at + 2) % left.size()];
        if (IsEar(polygon, left, a, b, c)) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<ptrdiff_t>(middle));
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

std::vector<Vec2> Inset(const std::vector<Vec2>& polygon, float distance) {
    const Contour corners = ShadedContour(polygon, true, NO_CREASE);
    std::vector<Vec2> inset;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 edge = glm::normalize(polygon[(i + 1) % polygon.size()] - polygon[i]);
        // The slanted step is lengthened so that the edges themselves move in by `distance`. At a
        // right angle with the normal halfway, lean is 0.71 and the step 1.41 times as long; the
        // cap stops spikes at sharp corners.
        const float lean = glm::dot(corners[i].normal, Vec2(edge.y, -edge.x));
        inset.push_back(polygon[i] - corners[i].normal * distance / std::max(lean, 1 / LONGEST_MITRE));
    }
    return inset;
}

void AddFace(Mesh& mesh, const std::vector<Vec2>& polygon, const std::vector<uint32_t>& triangles, float z,
             float side) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (const Vec2& point : polygon) mesh.Add({point, z * side}, {0, 0, side});
    for (size_t i = 0; i < triangles.size(); i += 3) {
        mesh.Triangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    }
}

void AddRim(Mesh& mesh, const std::vector<Vec2>& polygon, const std::vector<Vec2>& face, float half, float bevel) {
    Contour rim = ShadedContour(polygon, true, USUAL_CREASE);
    rim.push_back(rim.front());
    for (const auto& [position, normal] : rim) {
        // The rim may hold a corner more than once, so its face point is looked up by exact
        // position rather than by index.
        const Vec2 inner = face[std::ranges::find(polygon, position) - polygon.begin()];
        mesh.Add({inner, -half}, {0, 0, -1});
        mesh.Add({position, bevel - half}, {normal, 0});
        mesh.Add({position, half - bevel}, {normal, 0});
        mesh.Add({inner, half}, {0, 0, 1});
    }
    mesh.Stitch(rim.size(), 4);
}

}  // namespace

Mesh Extrusion(std::vector<Vec2> polygon, float depth, float bevel) {
    polygon.erase(std::unique(polygon.begin(), polygon.end()), polygon.end());
    if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.pop_back();
    if (polygon.size() < 3) return {};
    if (IsClockwise(polygon)) std::ranges::reverse(polygon);
    // Beyond half the depth the two bevels would pass each other: depth 1 with bevel 0.8 gets 0.5,
    // and the straight wall vanishes.
    bevel = std::min(bevel, depth / 2);
    const std::vector<Vec2> face = Inset(polygon, bevel);
    const std::vector<uint32_t> triangles = Triangulate(polygon);

    Mesh mesh;
    AddFace(mesh, face, triangles, depth / 2, 1);
    if (depth <= 0) return mesh;
    AddFace(mesh, face, triangles, depth / 2, -1);
    AddRim(mesh, polygon, face, depth / 2, bevel);
    return mesh;
}

}  // namespace brimbo
