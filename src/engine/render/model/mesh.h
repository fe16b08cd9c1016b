#pragma once

#include <cstdint>
#include <vector>

#include "base/color.h"
#include "base/math.h"

namespace brimbo {

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// A colour that may still be waiting for a side: what shows is `color` plus `team` times the material's team colour.
struct Paint {
    Vec4 color{1};
    float team = 0;
};

Paint Mix(const Paint& from, const Paint& to, float amount);

/// The one vertex format of the world. The graphics card reads it as it stands.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Paint paint;
    float glow = 0;     // 1 ignores the light
    float gloss = 0;    // strength of the highlight
    float outline = 0;  // while building, the width wanted; after Outline(), how far this vertex is pushed out
    Vec3 sway{0};       // how far it swings to either side
    float phase = 0;    // of the swing, in radians
    float bone = 0;     // index into the model's bones
};

struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The upright box round this one after it has been moved.
    Bounds Transformed(const Mat4& matrix) const;
};

/// Indexed triangles. cross(b - a, c - a) points out of the front of triangle a, b, c.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t Add(const Vertex& vertex);
    uint32_t Add(Vec3 position, Vec3 normal);
    /// Winds the triangle to agree with its corners' normals, and drops it if it has no area.
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Joins the last `rows` times `columns` vertices into a sheet.
    void Stitch(size_t rows, size_t columns);
    void Append(const Mesh& other);
    void Clear();

    Bounds Measure() const;
};

}  // namespace brimbo
