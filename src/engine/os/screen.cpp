/*
 * Keeps the picture's size as shared static state, never below 1 by 1, and derives the 3D world's
 * size from it.
 */
#include "engine/os/screen.h"

#include <algorithm>

namespace brimbo {

void Screen::Resize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

ScreenRect Screen::SafeArea() {
    return {0, 0, static_cast<float>(_width), static_cast<float>(_height)};
}

void Screen::SetResolution(int /*width*/, int height) {
    _maxRenderHeight = height;
}

int Screen::RenderHeight() {
    return _maxRenderHeight > 0 ? std::min(_height, _maxRenderHeight) : _height;
}

int Screen::RenderWidth() {
    // Keeps the window's shape: 1920 by 1080 capped at 720 gives 1920 * 720 / 1080 = 1280.
    return std::max(_width * RenderHeight() / _height, 1);
}

Signal<>& Screen::Closing() {
    static Signal<> closing;
    return closing;
}

}  // namespace brimbo
