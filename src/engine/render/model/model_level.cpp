/*
 * Sends a mesh to the graphics card and narrows it to chosen bones. The constructor cuts the index
 * list into runs of one bone each; Showing joins the runs it wants and uploads those indices
 * alone, so the vertices stay as first sent.
 */
#include "engine/render/model/model_level.h"

#include <utility>

namespace brimbo {

std::unique_ptr<Geometry> MakeMeshGeometry() {
    constexpr auto FLOAT = VertexAttribute::FLOAT;
    // Neighbouring floats travel together: the team share with glow, gloss and outline; the sway with its phase.
    const std::vector<VertexAttribute> attributes{
        {3, FLOAT, offsetof(Vertex, position)},   {3, FLOAT, offsetof(Vertex, normal)},
        {2, FLOAT, offsetof(Vertex, uv)},         {4, FLOAT, offsetof(Vertex, paint.color)},
        {4, FLOAT, offsetof(Vertex, paint.team)}, {4, FLOAT, offsetof(Vertex, sway)},
        {1, FLOAT, offsetof(Vertex, bone)},
    };
    return std::make_unique<Geometry>(sizeof(Vertex), attributes);
}

ModelLevel::ModelLevel(const Mesh& mesh)
    : _indices(mesh.indices), _bytes(std::span(mesh.vertices).size_bytes() + 2 * std::span(_indices).size_bytes()) {
    // The first corner decides for its whole triangle. Two triangles on bone 0 followed by one on
    // bone 2 give the runs {0, 0, 6} and {2, 6, 9}.
    for (size_t i = 0; i < _indices.size(); i += 3) {
        const auto bone = static_cast<size_t>(mesh.vertices[_indices[i]].bone);
        if (_runs.empty() || _runs.back().bone != bone) _runs.push_back({bone, i, i});
        _runs.back().end += 3;
        _usedBones.set(bone);
    }
    _geometry->Upload(mesh.vertices, _indices);
    _shownBones = _usedBones;
}

Geometry& ModelLevel::Showing(BoneSet bones) {
    bones &= _usedBones;
    // Bones without triangles were masked off above, so a change among those alone costs no
    // upload.
    if (std::exchange(_shownBones, bones) == bones) return *_geometry;
    std::vector<uint32_t> shown;
    shown.reserve(_indices.size());
    for (const Run& run : _runs) {
        if (bones[run.bone]) shown.insert(shown.end(), _indices.data() + run.first, _indices.data() + run.end);
    }
    _geometry->UploadIndices(shown);
    return *_geometry;
}

}  // namespace brimbo
