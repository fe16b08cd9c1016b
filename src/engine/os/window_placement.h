#pragma once

namespace brimbo {

constexpr int MIN_WINDOW_WIDTH = 640;
constexpr int MIN_WINDOW_HEIGHT = 360;

/// A rectangle of the desktop, in its points, from the top left.
struct DesktopRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const DesktopRect&) const = default;
};

/// How much the desktop's frame adds round a window's picture.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;

    bool operator==(const WindowBorders&) const = default;
};

/// The picture of a new window: the largest 16:9 that fits the display's usable area with its frame, centred there.
/// It keeps to the smallest window while the area is smaller than that, but it never starts above or left of the area.
DesktopRect PlaceWindow(DesktopRect usable, WindowBorders borders = {});

}  // namespace brimbo
