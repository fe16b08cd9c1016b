#include "engine/os/window_placement.h"

#include <algorithm>

namespace brimbo {
namespace {

constexpr int WIDE = 16;
constexpr int HIGH = 9;

}  // namespace

DesktopRect PlaceWindow(DesktopRect usable, WindowBorders borders) {
    const int roomX = usable.width - borders.left - borders.right;
    const int roomY = usable.height - borders.top - borders.bottom;
    // A whole number of 16 by 9 blocks, so that the shape is exact.
    const int blocks = std::min(roomX / WIDE, roomY / HIGH);
    const int width = std::max(blocks * WIDE, MIN_WINDOW_WIDTH);
    const int height = width * HIGH / WIDE;
    return {usable.x + borders.left + std::max((roomX - width) / 2, 0),
            usable.y + borders.top + std::max((roomY - height) / 2, 0), width, height};
}

}  // namespace brimbo
