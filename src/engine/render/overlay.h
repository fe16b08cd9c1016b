#pragma once

namespace brimbo {

/// Whatever is drawn flat over the finished world: the user interface.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Runs before the frame's cameras, after the figures are posed. It may call Renderer::DrawAlone.
    /// A `still` is a screenshot, which may take its time and must leave nothing for later.
    virtual void Prepare(bool /*still*/) {}
    /// Runs last, at the window's full size in pixels. Blending is set for premultiplied alpha; depth and culling are
    /// off.
    virtual void DrawOnScreen(int width, int height) = 0;
};

}  // namespace brimbo
