#pragma once

#include "engine/render/model_renderer.h"

namespace brimbo {

/// A model without bones that stays centred on the camera, and so seems endlessly far away.
class Sky : public ModelRenderer {
public:
    /// Degrees about the vertical.
    float Rotation() const { return _rotation; }
    void Rotation(float degrees) { _rotation = degrees; }

    void Draw(DrawList& list) override;

private:
    float _rotation = 0;
};

}  // namespace brimbo
