#pragma once

struct SDL_Window;

namespace brimbo {

struct PixelSize {
    int width = 0, height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The pixels that the desktop has really given the window. SDL takes a request for full screen as granted, but
/// without a window manager to grant it, or with one that refuses, an X window keeps its size: so there the X server
/// is asked.
PixelSize DrawableSize(SDL_Window* window);

}  // namespace brimbo
