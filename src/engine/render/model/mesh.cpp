/*
 * Holds the basic operations that shapes are assembled with. Vertices go in first and are then
 * joined by index, and Quad and Stitch both end in Triangle, which settles the winding and drops
 * slivers for them.
 */
#include "engine/render/model/mesh.h"

namespace brimbo {
namespace {

constexpr float LEAST_AREA_SQUARED = 1e-16f;

}  // namespace

Paint Mix(const Paint& from, const Paint& to, float amount) {
    return {glm::mix(from.color, to.color, amount), glm::mix(from.team, to.team, amount)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 centre = matrix * Vec4(Centre(), 1);
    Vec3 reach{0};
    // Each column of the matrix adds its share of half the size, signs dropped. A box of 2 by 4 by
    // 6 turned a quarter about z becomes 4 by 2 by 6.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Size()[axis] / 2.0f;
    return {centre - reach, centre + reach};
}

uint32_t Mesh::Add(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

uint32_t Mesh::Add(Vec3 position, Vec3 normal) {
    Vertex vertex;
    vertex.position = position;
    vertex.normal = normal;
    return Add(vertex);
}

void Mesh::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 origin = vertices[a].position;
    const Vec3 facing = glm::cross(vertices[b].position - origin, vertices[c].position - origin);
    // The cross product is twice the area long, so its square is compared and no root is needed.
    if (glm::dot(facing, facing) < LEAST_AREA_SQUARED) return;
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void Mesh::Stitch(size_t rows, size_t columns) {
    // The sheet must be the last thing added, row after row. Three rows of four make six quads; a
    // single row or column makes none.
    const size_t first = vertices.size() - rows * columns;
    const auto at = [&](size_t row, size_t column) { return static_cast<uint32_t>(first + row * columns + column); };
    for (size_t row = 0; row + 1 < rows; ++row) {
        for (size_t column = 0; column + 1 < columns; ++column) {
            Quad(at(row, column), at(row, column + 1), at(row + 1, column + 1), at(row + 1, column));
        }
    }
}

void Mesh::Append(const Mesh& other) {
    const auto offset = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(index + offset);
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

Bounds Mesh::Measure() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box of a mesh that lies elsewhere.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

}  // namespace brimbo
