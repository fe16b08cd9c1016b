/*
 * Gives a place to draw away from the window, and copies the result to another frame buffer. Begin
 * binds it and allocates storage when the size or smoothness changes; CopyTo then blits the colour
 * and leaves the target bound for drawing.
 */
#include "engine/render/gpu/frame_buffer.h"

#include <GLES3/gl3.h>

namespace brimbo {
namespace {

constexpr int SMOOTH_SAMPLES = 4;  // every OpenGL ES 3 driver has at least this many

}  // namespace

void FrameBuffer::Begin(int width, int height, bool smooth) {
    const bool fits = _color.Exists() && width == _width && height == _height && smooth == _smooth;
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Id());
    glViewport(0, 0, width, height);
    if (fits) return;
    _width = width;
    _height = height;
    _smooth = smooth;
    // Attach works on the bound frame buffer and reads the fields set above, so it comes after
    // both.
    Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
}

void FrameBuffer::CopyTo(uint32_t target, int width, int height) {
    const bool sameSize = width == _width && height == _height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    // Binds the target for reading too, which the blit had left on this frame buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
}

void FrameBuffer::Attach(GlObject& buffer, uint32_t attachment, uint32_t format) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // Colour and depth need the same number of samples, or the frame buffer is incomplete. With 0
    // the storage is ordinary.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, _smooth ? SMOOTH_SAMPLES : 0, format, _width, _height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace brimbo
