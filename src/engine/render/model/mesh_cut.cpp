/*
 * Cuts meshes along planes at right angles to an axis. CutOff builds both halves with HalfMesh,
 * which clips triangle by triangle, and moves one of them to another mesh. TakeInside chips away
 * what lies beyond the six sides of a box, while Slice cuts off one strip after another and puts
 * them all back together.
 */
#include <map>
#include <utility>

#include "engine/render/model/mesh_edit.h"

namespace brimbo {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float amount) {
    // Bone, glow, gloss and outline stay those of `from`; a bone is an index, and a mixture of two
    // would name a third.
    Vertex vertex = from;
    vertex.position = glm::mix(from.position, to.position, amount);
    vertex.normal = Normalized(glm::mix(from.normal, to.normal, amount));
    vertex.uv = glm::mix(from.uv, to.uv, amount);
    vertex.paint = Mix(from.paint, to.paint, amount);
    vertex.sway = glm::mix(from.sway, to.sway, amount);
    vertex.phase = glm::mix(from.phase, to.phase, amount);
    return vertex;
}

// Collects what lies to one side of a plane, with vertices shared as they were in the source.
class HalfMesh {
public:
    HalfMesh(const Mesh& source, int axis, float level, bool above)
        : _source(source), _axis(axis), _level(level), _above(above) {
        for (size_t i = 0; i < source.indices.size(); i += 3) Clip(&source.indices[i]);
    }

    Mesh Take() { return std::move(_mesh); }

private:
    float Height(uint32_t index) const { return _source.vertices[index].position[_axis] - _level; }
    // A vertex exactly on the plane counts as below, so it belongs to just one of the halves.
    bool Keeps(uint32_t index) const { return (Height(index) > 0) == _above; }

    // The source vertex itself when both are the same, else the place where their edge crosses the plane.
    uint32_t Corner(uint32_t a, uint32_t b) {
        // Ordering the pair lets both triangles at an edge find the same new vertex, and gives
        // both halves the same crossing, so no crack opens.
        const auto [entry, fresh] = _corners.try_emplace({std::min(a, b), std::max(a, b)}, 0);
        if (!fresh) return entry->second;
        const auto [from, to] = entry->first;
        // Heights of 3 and -1 give 0.75. The ends of a cut edge lie on different sides, so the
        // difference is not zero.
        const float amount = from == to ? 0 : Height(from) / (Height(from) - Height(to));
        return entry->second = _mesh.Add(Between(_source.vertices[from], _source.vertices[to], amount));
    }

    void Clip(const uint32_t* triangle) {
        std::vector<uint32_t> polygon;
        for (int i = 0; i < 3; ++i) {
            const uint32_t here = triangle[i], next = triangle[(i + 1) % 3];
            if (Keeps(here)) polygon.push_back(Corner(here, here));
            if (Keeps(here) != Keeps(next)) polygon.push_back(Corner(here, next));
        }
        // One kept corner leaves a triangle, two leave a quad, which the fan splits in two.
        for (size_t i = 2; i < polygon.size(); ++i) _mesh.Triangle(polygon[0], polygon[i - 1], polygon[i]);
    }

    const Mesh& _source;
    int _axis;
    float _level;
    bool _above;
    Mesh _mesh;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> _corners;
};

// Moves what lies to one side of a plane from `mesh` to `rest`.
void CutOff(Mesh& mesh, int axis, float level, bool above, Mesh& rest) {
    const Bounds bounds = mesh.Measure();
    if (above ? bounds.max[axis] <= level : bounds.min[axis] > level) return;
    // This half has to be taken first, because the next line replaces the mesh that both are cut
    // from.
    rest.Append(HalfMesh(mesh, axis, level, above).Take());
    mesh = HalfMesh(mesh, axis, level, !above).Take();
}

}  // namespace

Mesh TakeInside(Mesh& mesh, const Bounds& box) {
    // The emptied mesh gathers the offcuts. A flat piece lying exactly on a lower side of the box
    // goes there, one on an upper side stays inside.
    Mesh inside = std::exchange(mesh, {});
    for (int axis = 0; axis < 3; ++axis) {
        CutOff(inside, axis, box.min[axis], false, mesh);
        CutOff(inside, axis, box.max[axis], true, mesh);
    }
    return inside;
}

void Slice(Mesh& mesh, int axis, int pieces) {
    // Measured once, since the mesh shrinks with each cut. From 0 to 4 in four pieces, the cuts
    // fall at 1, 2 and 3.
    const Bounds bounds = mesh.Measure();
    Mesh sliced;
    for (int piece = 1; piece < pieces; ++piece) {
        const float level =
            glm::mix(bounds.min[axis], bounds.max[axis], static_cast<float>(piece) / static_cast<float>(pieces));
        CutOff(mesh, axis, level, false, sliced);
    }
    mesh.Append(sliced);
}

}  // namespace brimbo
