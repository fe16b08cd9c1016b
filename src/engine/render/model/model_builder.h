// Turns the shapes of a model file (see docs/drawing.md) into one mesh.
#pragma once

#include <string>

#include "base/data_node.h"
#include "engine/render/model/mesh.h"

namespace brimbo {

/// As many as the vertex shader holds, the renderer's own object included.
inline constexpr size_t MAX_BONES = 64;

/// A list of shapes, and the file whose colours and parts they may name.
struct ModelSource {
    DataNode file;
    DataNode shapes;

    /// "Model/Prop/ball" or "Model/Prop/weapons#bat". Throws DataError when there is none.
    static ModelSource At(std::string_view path);
};

/// A model path without its "#part".
std::string_view ModelFile(std::string_view path);

struct BuiltModel {
    Mesh mesh;
    /// The names that vertices refer to by index. The first is "", the renderer's own object.
    std::vector<std::string> bones;
};

/// `tolerance` is how far a facet may stray from the true surface, in units; `seed` settles the model's random choices.
/// Throws DataError, naming the file and the field, when the description is wrong.
BuiltModel BuildModel(const ModelSource& source, float tolerance, uint64_t seed = 0);

}  // namespace brimbo
