/*
 * Keeps a texture's storage, pixels and mipmaps up to date on the driver's side. Upload and Bind
 * reach the texture through Id, which allocates blank storage when the current context has none.
 * Upload only marks the mipmaps as stale, and the next Bind rebuilds them, so many uploads in a
 * row cost one rebuild.
 */
#include "engine/render/gpu/texture.h"

#include <GLES3/gl3.h>

#include <vector>

namespace brimbo {
namespace {

GLenum LayoutOf(TextureFormat format) {
    return format == TextureFormat::RGBA ? GL_RGBA : GL_RED;
}

}  // namespace

void Texture::Upload(int x, int y, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, Id());
    // The usual alignment of 4 would expect 8 bytes for a one-byte row 5 pixels wide and skew the
    // picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, LayoutOf(_options.format), GL_UNSIGNED_BYTE, pixels);
    _staleMipmaps = true;
}

void Texture::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
    if (_options.mipmaps && _staleMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    _staleMipmaps = false;
    glActiveTexture(GL_TEXTURE0);
}

uint32_t Texture::Id() {
    if (!_texture.Exists()) Allocate();
    return _texture.Id();
}

void Texture::Allocate() {
    const bool rgba = _options.format == TextureFormat::RGBA;
    const std::vector<uint8_t> blank(static_cast<size_t>(_width) * _height * (rgba ? 4 : 1));
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, _width, _height, 0, LayoutOf(_options.format),
                 GL_UNSIGNED_BYTE, blank.data());
    // The driver's default filter needs mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    if (rgba) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

}  // namespace brimbo
