/*
 * Measures a window's drawable pixels: the X server is asked first, and SDL answers wherever that
 * yields nothing.
 */
#include "engine/os/window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

namespace brimbo {
namespace {

#ifdef SDL_VIDEO_DRIVER_X11
std::optional<PixelSize> SizeOnX(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn the struct's layout, and the query fails if it is not filled
    // in.
    SDL_VERSION(&info.version);
    // A build with X11 support can still run on another driver, and then the x11 member holds
    // nothing to read.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    const auto& x11 = info.info.x11;
    if (!XGetGeometry(x11.display, x11.window, &root, &x, &y, &width, &height, &border, &depth)) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}
#else
std::optional<PixelSize> SizeOnX(SDL_Window*) {
    return std::nullopt;
}
#endif

}  // namespace

PixelSize DrawableSize(SDL_Window* window) {
    if (const std::optional<PixelSize> onX = SizeOnX(window)) return *onX;
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

}  // namespace brimbo
