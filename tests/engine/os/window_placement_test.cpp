/*
 * Runs PlaceWindow over a table of displays, with their usable areas and window borders, and
 * compares the picture area it returns.
 */
#include "engine/os/window_placement.h"

#include <gtest/gtest.h>

namespace brimbo {
namespace {

TEST(WindowPlacement, TakesTheLargest16By9ThatFitsAndCentresIt) {
    const struct {
        const char* display;
        DesktopRect usable;
        // The first border is the top one. With {30, 1, 1, 1} an area of 1920 by 1040 leaves 1918
        // by 1009, whose largest exact 16:9 fit is 1792 by 1008, placed at x = 1 + 63 and y = 30.
        WindowBorders frame;
        DesktopRect picture;
    } cases[] = {
        {"4:3", {0, 0, 1024, 768}, {}, {0, 96, 1024, 576}},
        {"exactly 720p", {0, 0, 1280, 720}, {}, {0, 0, 1280, 720}},
        {"20:9", {0, 0, 2400, 1080}, {}, {240, 0, 1920, 1080}},
        {"a taskbar and a title bar", {0, 0, 1920, 1040}, {30, 1, 1, 1}, {64, 30, 1792, 1008}},
        {"the second of two displays", {1920, 200, 2560, 1440}, {}, {1920, 200, 2560, 1440}},
        {"smaller than the smallest window", {10, 20, 600, 400}, {}, {10, 40, 640, 360}},
    };
    for (const auto& [display, usable, frame, picture] : cases) {
        SCOPED_TRACE(display);
        const DesktopRect placed = PlaceWindow(usable, frame);
        EXPECT_EQ(placed, picture);
        EXPECT_EQ(placed.width * 9, placed.height * 16);
    }
}

}  // namespace
}  // namespace brimbo
