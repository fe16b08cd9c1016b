#pragma once

#include <cstdint>

#include "engine/render/gpu/gl_object.h"

namespace brimbo {

enum class TextureFormat {
    RGBA,   // four bytes a pixel, colour premultiplied by alpha
    ALPHA,  // one byte a pixel, sampled as (a, a, a, a)
};

struct TextureOptions {
    TextureFormat format = TextureFormat::RGBA;
    bool mipmaps = false;
    bool repeat = false;
};

/// Pixels on the graphics card. It starts transparent, and takes no memory there until it is first filled or bound.
class Texture {
public:
    Texture(int width, int height, TextureOptions options = {}) : _width(width), _height(height), _options(options) {}
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// True when v = 0 is the picture's bottom edge, as in whatever a camera drew.
    virtual bool BottomUp() const { return false; }

    /// Replaces a rectangle with tightly packed rows. Row 0 is at v = 0.
    void Upload(int x, int y, int width, int height, const void* pixels);
    void Bind(int unit = 0);

protected:
    uint32_t Id();

private:
    void Allocate();

    int _width;
    int _height;
    TextureOptions _options;
    bool _staleMipmaps = true;
    GlObject _texture{GlObject::Kind::TEXTURE};
};

}  // namespace brimbo
