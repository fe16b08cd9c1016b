#pragma once

#include "engine/render/model/color_scope.h"
#include "engine/render/model/solid_reader.h"

namespace brimbo {

/// What a group hands down to its members: how they are coloured, shaded and set swinging.
struct Brush {
    ColorScope colors;
    Paint from;  // the two ends of a gradient
    Paint to;
    float outline = 1;
    float glow = 0;
    float gloss = 0;
    bool flat = false;
    Vec3 sway{0};
    Vec3 wave{0};
    float phase = 0;
    int bone = 0;

    /// Takes in whichever of these the shape sets, except the bone.
    void Load(DataNode shape, RandomStream& random);
    Mesh Apply(Solid solid, DataNode shape) const;
    /// Colours the bands of a "paint" list.
    void PaintBands(Mesh& mesh, DataNode bands, RandomStream& random) const;
};

}  // namespace brimbo
