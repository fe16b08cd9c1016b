#pragma once

#include <optional>

#include "base/data_node.h"
#include "engine/render/model/mesh.h"

namespace brimbo {

/// One primitive, still white and where its kind puts it.
struct Solid {
    enum class Grain { UPWARD, FORWARD, OUTWARD };

    Mesh mesh;
    /// The way a gradient runs over it.
    Grain grain = Grain::UPWARD;
    /// It is a single face, which takes no outline.
    bool sheet = false;
};

/// Nothing when the shape names no primitive.
std::optional<Solid> ReadSolid(DataNode shape, float tolerance);

}  // namespace brimbo
