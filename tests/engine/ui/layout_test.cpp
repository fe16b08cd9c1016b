/*
 * Checks where UI rectangles end up on screen. Each test shows a canvas and reads the placement of
 * a named object, mostly as whole pixels counted from the bottom left. Nothing runs a frame
 * between a change and its check, so placements must follow the current state as soon as they are
 * asked for. The last test applies the same measurement to the shipped windows at several screen
 * widths.
 */
#include <gtest/gtest.h>

#include "base/assets.h"
#include "engine/os/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/layout/placing.h"
#include "engine/ui/layout/rect_transform.h"
#include "ui_fixture.h"

namespace brimbo {
namespace {

// The box is in the object's own units, and toScreen applies position, rotation and scale. Bounds
// gives the upright box around the result, so a turned object reports its outer extent. An object
// without a placement makes value() throw.
Box Pixels(SceneObject& object) {
    const Placement placement = Place(object).value();
    return placement.toScreen.Bounds(placement.box);
}

/// Left, bottom, right and top, in whole pixels.
std::string Edges(SceneObject& canvas, std::string_view name) {
    const Box box = Pixels(*canvas.Find(name));
    return fmt::format("{} {} {} {}", RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(box.max.x),
                       RoundToInt(box.max.y));
}

TEST(UiLayout, PlacesARectangleInItsParent) {
    // A size of 0 takes the parent's extent, and insets run left, top, right, bottom: 10 and 30
    // leave x 10 to 1250, and the bottom 5 lifts a height of 80 to y 5 to 85. Shrink halves 2560
    // by 400 to fit 1280, which leaves 200 of height. Scaling works about the pivot, so the left
    // edge stays at 540 while 200 * 0.25 leaves 50 of width.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "0 0 1280 720"},
        {R"({"Rect": {"size": [200, 100]}})", "540 310 740 410"},
        {R"({"Rect": {"anchor": "top-right", "pos": [-20, -10], "size": 100}})", "1160 610 1260 710"},
        {R"({"Rect": {"anchor": "bottom", "size": [0, 80], "inset": [10, 0, 30, 5]}})", "10 5 1250 85"},
        {R"({"Rect": {"area": [0.5, 0, 1, 0.5], "inset": 10}})", "650 10 1270 350"},
        {R"({"Rect": {"size": [2560, 400], "shrink": true}})", "0 260 1280 460"},
        {R"({"Rect": {"size": [200, 20], "pivot": "left"}, "scale": [0.25, 1, 1]})", "540 350 590 370"},
        {R"({"Rect": {"size": [200, 20]}, "rotation": [0, 0, 90], "position": [100, 0, 7]})", "730 260 750 460"},
    };
    for (const auto& [object, edges] : cases) {
        EXPECT_EQ(Edges(ShowCanvas(fmt::format(R"("It": {})", object)), "It"), edges) << object;
    }
}

TEST(UiLayout, IsAlways720HighUnlessNarrowerThanFourToThree) {
    SceneObject& canvas = ShowCanvas(R"("It": {"Rect": {"anchor": "top-right", "size": 100}})");
    Screen::Resize(2400, 1080);
    // 2400 by 1080 is 1.5 pixels to the unit, so the 100 unit square covers 150 pixels. 480 by 720
    // is narrower than 4:3, so there the width is held at 960 and the height grows to 1440.
    EXPECT_EQ(Canvas::ScreenSize(), Vec2(1600, 720));
    EXPECT_EQ(Edges(canvas, "It"), "2250 930 2400 1080");
    Screen::Resize(480, 720);
    EXPECT_EQ(Canvas::ScreenSize(), Vec2(960, 1440));
}

TEST(UiLayout, ARowSharesItsSpareRoomAndClosesUpAtOnce) {
    SceneObject& canvas = ShowCanvas(R"("Row": {"Layout": {"gap": 10, "padding": 20, "align": "bottom"}, "children": {
        "Fixed": {"Rect": {"size": [220, 50]}}, "A": {}, "Badge": {"Rect": {"size": 10, "free": true}}, "B": {}}})");
    // Of 1280, the padding leaves 1240; Fixed takes 220 and two gaps take 20, so A and B get 500
    // each and B starts at 20 + 220 + 10 + 500 + 10 = 760. Badge is free: it takes no room and no
    // gap, and stays centred in the row. Without Fixed, A and B share 1240 - 10, which is 615
    // each.
    EXPECT_EQ(Edges(canvas, "Fixed"), "20 20 240 70");
    EXPECT_EQ(Edges(canvas, "B"), "760 20 1260 700");
    EXPECT_EQ(Edges(canvas, "Badge"), "635 355 645 365");
    canvas.Find("Fixed")->SetActive(false);
    EXPECT_EQ(Edges(canvas, "A"), "20 20 635 700");
}

TEST(UiLayout, AGridWrapsAndItsFitterFollows) {
    SceneObject& canvas =
        ShowCanvas(R"("Grid": {"Rect": {"anchor": "top-left", "size": [330, 0]}, "Fitter": {"height": true},
        "Layout": {"flow": "grid", "gap": 10, "align": "top-left"}, "children": {"Cell${i}": {"each": 7, "Rect": {"size": 100}}}})");
    // Three cells and two gaps need 320 of the 330, so seven cells make three rows, again 320
    // high. Cell4 is the second in the second row, 110 from the left and 110 from the top.
    EXPECT_EQ(Edges(canvas, "Cell4"), "110 510 210 610");
    EXPECT_EQ(Edges(canvas, "Grid"), "0 400 330 720");
}

TEST(UiLayout, ABubbleGrowsWithItsTextAndThenWraps) {
    SceneObject& canvas =
        ShowCanvas(R"("Bubble": {"Rect": {}, "Layout": {"padding": 10}, "Fitter": {"width": true, "height": true},
        "children": {"Text": {"Fitter": {"width": true, "height": true, "max": [200, 999]},
            "Label": {"size": 20, "spacing": 1, "text": "Three short words per line and a few more of them"}}}})");
    // The text stops growing at its maximum of 200 and wraps to three lines of 20; the padding
    // adds 20 each way.
    EXPECT_EQ(canvas.Find("Bubble")->Get<RectTransform>()->Size(), Vec2(220, 80));
}

TEST(UiLayout, EveryShippedControlIsOnScreenAtEveryAspect) {
    for (const std::string& path : Assets::List("Prefab/UI", ".json")) {
        // The kit's parts are building blocks, and a template without a Canvas at its root is no
        // window of its own.
        if (path.starts_with("Prefab/UI/Kit/") || !Template::Get(path).Root().Has("Canvas")) continue;
        SceneObject& window = Template::Get(path).InstantiateInactive();
        for (const int width : {960, 1280, 1600}) {
            Screen::Resize(width, 720);
            for (const Control* control : window.GetAllInChildren<Control>(Search::ALL)) {
                SceneObject& object = control->Object();
                // Controls inside a scroll list may lie out of sight. The search starts at the
                // parent, so a list does not excuse itself.
                if (!Place(object) || (object.Parent() && object.Parent()->GetInParent<ScrollList>())) continue;
                // One pixel of slack on each side allows for rounding.
                EXPECT_TRUE((Box{{-1, -1}, {width + 1, 721}}).Contains(Pixels(object)))
                    << object.Path() << " at " << width;
            }
        }
    }
}

}  // namespace
}  // namespace brimbo
