#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

namespace brimbo {

/// A picture in memory: red, green, blue and alpha bytes, colour premultiplied by alpha, the top row first.
struct Bitmap {
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows * CHANNELS) {}

    /// Reads a PNG, or an SVG at its own size. Throws when it cannot.
    static Bitmap Load(const std::filesystem::path& file);
    static Bitmap FromSurface(SDL_Surface& surface);
    /// What is in the frame buffer being drawn on.
    static Bitmap ReadBack(int width, int height);

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS]; }
    const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * CHANNELS]; }

    /// `piece` must fit.
    void Paste(const Bitmap& piece, int x, int y);
    /// Throws when it cannot.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace brimbo
