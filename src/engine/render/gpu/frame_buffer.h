#pragma once

#include "engine/render/gpu/gl_object.h"

namespace brimbo {

/// Colour and depth to draw on away from the window.
class FrameBuffer {
public:
    /// Makes it the place to draw, with this size. `smooth` takes several samples a pixel. It keeps its memory, but not
    /// its picture, from one use to the next while nothing changes.
    void Begin(int width, int height, bool smooth);
    /// Copies the picture onto the frame buffer with that id (0 is the window), which becomes the place to draw.
    /// A smooth picture can only be copied at its own size.
    void CopyTo(uint32_t target, int width, int height);
    uint32_t Id() { return _frame.Id(); }

private:
    void Attach(GlObject& buffer, uint32_t attachment, uint32_t format) const;

    int _width = 0;
    int _height = 0;
    bool _smooth = false;
    GlObject _frame{GlObject::Kind::FRAME_BUFFER};
    GlObject _color{GlObject::Kind::RENDER_BUFFER};
    GlObject _depth{GlObject::Kind::RENDER_BUFFER};
};

}  // namespace brimbo
