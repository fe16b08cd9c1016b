/*
 * Attaches the texture to a frame buffer on the first request for one, and binds that same frame
 * buffer to read the pixels back.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

namespace brimbo {

Bitmap RenderTexture::Read() {
    glBindFramebuffer(GL_FRAMEBUFFER, FrameId());
    return Bitmap::ReadBack(Width(), Height());
}

uint32_t RenderTexture::FrameId() {
    if (!_frame.Exists()) {
        glBindFramebuffer(GL_FRAMEBUFFER, _frame.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
    }
    return _frame.Id();
}

}  // namespace brimbo
