#pragma once

#include "engine/render/model_renderer.h"

namespace brimbo {

/// A flat model without bones that lies on the ground beneath its object, however high that is, and turns with its
/// heading.
class FloorMark : public ModelRenderer {
public:
    static void Describe(Schema& schema);
    FloorMark();

    void Draw(DrawList& list) override;

protected:
    void Lay(DrawList& list, float scale, float lift);

private:
    /// Marks with a higher order cover those with a lower.
    int _order = 1;
};

/// A soft round shadow, which shrinks and pales as its object rises.
class BlobShadow : public FloorMark {
public:
    static void Describe(Schema& schema);

    void Draw(DrawList& list) override;

private:
    float _radius = 1;
};

}  // namespace brimbo
