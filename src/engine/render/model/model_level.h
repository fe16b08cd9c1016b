#pragma once

#include <bitset>
#include <memory>

#include "engine/render/gpu/geometry.h"
#include "engine/render/model/model_builder.h"

namespace brimbo {

using BoneSet = std::bitset<MAX_BONES>;

/// Empty geometry that takes a Mesh's vertices.
std::unique_ptr<Geometry> MakeMeshGeometry();

/// One level of detail of a model, on the graphics card. A figure carries all its faces and both kits but shows one of
/// each, so the card is given only the triangles of the bones that show, afresh whenever those change.
class ModelLevel {
public:
    explicit ModelLevel(const Mesh& mesh);

    /// False once the context that it was sent to has gone.
    bool IsUploaded() const { return _geometry->IsUploaded(); }
    /// Here and on the card, which without a real one is the same memory.
    size_t Bytes() const { return _bytes; }
    /// Good for drawing until the next call.
    Geometry& Showing(BoneSet bones);

private:
    /// Consecutive indices whose triangles follow one bone.
    struct Run {
        size_t bone;
        size_t first;
        size_t end;
    };

    std::unique_ptr<Geometry> _geometry = MakeMeshGeometry();
    std::vector<uint32_t> _indices;
    size_t _bytes;
    std::vector<Run> _runs;
    BoneSet _usedBones;
    BoneSet _shownBones;
};

}  // namespace brimbo
