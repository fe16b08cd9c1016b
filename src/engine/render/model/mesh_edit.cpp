/*
 * Bends and moves finished meshes in place, correcting the normals along with the positions. Scale
 * goes through Transform, which also repairs the winding after a mirroring. Wrap slices the mesh
 * before it bends it, and Facet rebuilds it with separate corners.
 */
#include "engine/render/model/mesh_edit.h"

#include <cmath>

#include "engine/render/model/contour.h"

namespace brimbo {
namespace {

constexpr float FURTHEST_WRAP = 0.995f;  // of the way to the ellipsoid's rim, squared
constexpr int MOST_SLICES = 16;

void TurnInsideOut(Mesh& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i], mesh.indices[i + 1]);
}

// Cuts along an axis finely enough to follow a circle of that radius.
void SliceFor(Mesh& mesh, int axis, float radius, float tolerance) {
    Slice(mesh, axis, std::min(ArcSegments(radius, mesh.Measure().Size()[axis] / radius, tolerance), MOST_SLICES));
}

}  // namespace

void Transform(Mesh& mesh, const Mat4& matrix) {
    const glm::mat3 linear{matrix};
    // Normals need the inverse transpose to stay upright on a stretched surface: with x doubled,
    // (1, 1, 0) turns towards (0.5, 1, 0). The matrix must therefore be invertible, with no scale
    // of zero.
    const glm::mat3 normals = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normals * vertex.normal);
        vertex.sway = linear * vertex.sway;
    }
    // A mirroring reverses the order of the corners, so front faces would point inwards.
    if (glm::determinant(linear) < 0) TurnInsideOut(mesh);
}

void Scale(Mesh& mesh, Vec3 scale) {
    Mat4 matrix{1};
    for (int axis = 0; axis < 3; ++axis) matrix[axis][axis] = scale[axis];
    Transform(mesh, matrix);
}

void Taper(Mesh& mesh, float top) {
    const Bounds bounds = mesh.Measure();
    if (bounds.Size().y <= 0) return;
    const float slope = (top - 1) / bounds.Size().y;
    for (Vertex& vertex : mesh.vertices) {
        const float scale = 1 + slope * (vertex.position.y - bounds.min.y);
        const float outward = vertex.position.x * vertex.normal.x + vertex.position.z * vertex.normal.z;
        // Uses the position before it is scaled, so it must come first. A wall facing x at x = 1,
        // with slope -0.25, gets a y of 0.25 and looks slightly upwards.
        vertex.normal = Normalized(Vec3{vertex.normal.x, vertex.normal.y * scale - slope * outward, vertex.normal.z});
        vertex.position *= Vec3(scale, 1, scale);
    }
}

void Wrap(Mesh& mesh, Vec3 radii, float tolerance) {
    // Flat triangles can bend only at their vertices, so the cuts have to come before the loop.
    for (const int axis : {0, 1}) SliceFor(mesh, axis, radii[axis], tolerance / 2);
    for (Vertex& vertex : mesh.vertices) {
        const Vec2 across = Vec2(vertex.position) / Vec2(radii);
        // Past the rim the root would be of a negative number. The limit also keeps `out` tilted
        // forwards, so that `right` has a length to normalise.
        const Vec3 onBall{across, std::sqrt(1 - std::min(glm::dot(across, across), FURTHEST_WRAP))};
        const Vec3 out = glm::normalize(onBall / radii);
        const Vec3 right = glm::normalize(Vec3(out.z, 0, -out.x));
        vertex.position = onBall * radii + out * vertex.position.z;
        vertex.normal = glm::mat3(right, glm::cross(out, right), out) * vertex.normal;
    }
}

void Facet(Mesh& mesh) {
    Mesh faceted;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
        // Taken from the winding and not from the old normals, so the triangles must already face
        // out.
        const Vec3 normal =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (size_t n = 0; n < 3; ++n) {
            faceted.indices.push_back(faceted.Add(corner(n)));
            faceted.vertices.back().normal = glm::normalize(normal);
        }
    }
    mesh = std::move(faceted);
}

}  // namespace brimbo
