#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/gpu/texture.h"

namespace brimbo {

/// A texture that a camera draws into, with four 8-bit channels.
class RenderTexture : public Texture {
public:
    /// With `density` 2 it holds twice as many pixels each way, to stay sharp in a window larger than it was sized for.
    RenderTexture(int width, int height, int density = 1) : Texture(width * density, height * density) {}

    bool BottomUp() const override { return true; }
    Bitmap Read();
    /// The frame buffer that draws into it.
    uint32_t FrameId();

private:
    GlObject _frame{GlObject::Kind::FRAME_BUFFER};
};

}  // namespace brimbo
