#include "engine/render/model/model_level.h"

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

ModelLevel::ModelLevel(const Mesh& mesh) : _indices(mesh.indices) {
    for (size_t i = 0; i < _indices.size(); i += 3) {
        _boneOfTriangle.push_back(static_cast<uint8_t>(mesh.vertices[_indices[i]].bone));
        _usedBones.set(_boneOfTriangle.back());
    }
    _geometry->Upload(mesh.vertices, _indices);
    _ranges.emplace(_usedBones, DrawRange{_geometry.get(), 0, _indices.size()});
}

DrawRange ModelLevel::Showing(BoneSet bones) {
    const auto [entry, fresh] = _ranges.try_emplace(bones & _usedBones, DrawRange{_geometry.get(), _indices.size(), 0});
    DrawRange& range = entry->second;
    if (!fresh) return range;
    for (size_t i = 0; i < 3 * _boneOfTriangle.size(); ++i) {
        if (bones[_boneOfTriangle[i / 3]]) _indices.push_back(_indices[i]);
    }
    range.count = _indices.size() - range.first;
    _geometry->UploadIndices(_indices);
    return range;
}

}  // namespace brimbo
