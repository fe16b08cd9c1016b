/*
 * Turns image files, SDL surfaces and the frame buffer into premultiplied pictures in memory, and
 * writes them back out as PNG. Load goes through FromSurface, which brings whatever format it is
 * given to RGBA bytes and then premultiplies. SavePng undoes that on a copy, since PNG holds plain
 * colour. ReadBack takes its pixels as the frame buffer holds them and does not multiply again.
 */
#include "engine/render/bitmap.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "base/owned.h"

namespace brimbo {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int OPAQUE = 255;

template <typename Change>
void ChangeColors(Bitmap& bitmap, Change change) {
    for (size_t at = 0; at < bitmap.pixels.size(); at += Bitmap::CHANNELS) {
        uint8_t* pixel = &bitmap.pixels[at];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>(change(pixel[channel], pixel[3]));
    }
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const Surface loaded{IMG_Load(file.c_str())};
    if (!loaded) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    return FromSurface(*loaded);
}

Bitmap Bitmap::FromSurface(SDL_Surface& surface) {
    const Surface rgba{SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0)};
    if (!rgba) throw std::runtime_error(SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    // Goes row by row because a surface's pitch may hold padding after the pixels, while a
    // Bitmap's rows are packed.
    for (int y = 0; y < rgba->h; ++y) {
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * CHANNELS, bitmap.At(0, y));
    }
    // Rounds down: colour 200 at alpha 128 becomes 100, and SavePng turns that back into 199.
    ChangeColors(bitmap, [](int color, int alpha) { return color * alpha / OPAQUE; });
    return bitmap;
}

Bitmap Bitmap::ReadBack(int width, int height) {
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL hands over the bottom row first, so rows trade places round the middle. With height
    // 5, rows 0 and 4 and rows 1 and 3 swap, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y) + width * CHANNELS, bitmap.At(0, height - 1 - y));
    }
    return bitmap;
}

void Bitmap::Paste(const Bitmap& piece, int x, int y) {
    for (int row = 0; row < piece.height; ++row) std::copy_n(piece.At(0, row), piece.width * CHANNELS, At(x, y + row));
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    Bitmap plain = *this;
    // Alpha 0 has no colour to recover and would divide by zero. The cap holds colour brighter
    // than its alpha: 200 at alpha 100 would give 510, too much for a byte.
    ChangeColors(plain, [](int color, int alpha) { return alpha > 0 ? std::min(color * OPAQUE / alpha, OPAQUE) : 0; });
    // The surface borrows the pixels of `plain`, which must therefore outlive it.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(plain.pixels.data(), width, height, CHANNELS * 8,
                                                             width * CHANNELS, SDL_PIXELFORMAT_RGBA32)};
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace brimbo
