#pragma once

#include <bitset>
#include <memory>
#include <unordered_map>

#include "engine/render/gpu/geometry.h"
#include "engine/render/model/model_builder.h"

namespace brimbo {

using BoneSet = std::bitset<MAX_BONES>;

/// A stretch of some geometry's indices: one draw call.
struct DrawRange {
    Geometry* geometry;
    size_t first;
    size_t count;
};

/// Empty geometry that takes a Mesh's vertices.
std::unique_ptr<Geometry> MakeMeshGeometry();

/// One level of detail of a model, on the graphics card. A figure carries all its faces and both kits but shows one of
/// each, so every set of bones that is asked for gets its own list of triangles.
class ModelLevel {
public:
    explicit ModelLevel(const Mesh& mesh);

    /// False once the context that it was sent to has gone.
    bool IsUploaded() const { return _geometry->IsUploaded(); }
    DrawRange Showing(BoneSet bones);

private:
    std::unique_ptr<Geometry> _geometry = MakeMeshGeometry();
    /// The whole model's, followed by those of each set of bones.
    std::vector<uint32_t> _indices;
    std::vector<uint8_t> _boneOfTriangle;
    BoneSet _usedBones;
    std::unordered_map<BoneSet, DrawRange> _ranges;
};

}  // namespace brimbo
