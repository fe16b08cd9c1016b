/*
 * Draws UI into an offscreen picture and checks it by single pixels, by comparing whole frames, or
 * by the renderer's counters. Each test shows its canvases, calls Draw to capture a frame and then
 * reads colours with At, which looks at the last capture only. The fixture lays a black canvas
 * behind everything, so a pixel that nothing covers reads "000000". The remaining tests fill the
 * picture atlas and read the drawings that ship with the game.
 */
#include <gtest/gtest.h>

#include "base/assets.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "scenario/frames.h"
#include "scenario/sandbox.h"
#include "ui_fixture.h"

namespace brimbo {
namespace {

class UiDrawing : public testing::Test {
protected:
    UiDrawing() { ShowCanvas(R"("Black": {"Panel": {"color": "black"}})", R"({"order": -1})"); }

    void Draw() { _frame = Renderer::Capture(); }
    /// "RRGGBB" at a pixel counted from the bottom left, with each channel rounded to 00, 80 or FF.
    std::string At(int x, int y) const {
        // Captured rows run from the top down, hence the flipped y. Adding 64 before dividing by
        // 128 sends 0 to 63 to "00", 64 to 191 to "80" and the rest to "FF", so half-transparent
        // red on black reads "800000" whichever way 127.5 was rounded.
        std::string color;
        for (int i = 0; i < 3; ++i)
            color += std::array{"00", "80", "FF"}[(_frame.At(x, _frame.height - 1 - y)[i] + 64) / 128];
        return color;
    }

    Sandbox _sandbox{{.display = Display::OFFSCREEN}};
    Bitmap _frame;
};

/// One colour above another.
Bitmap RedOverBlue(int side) {
    Bitmap bitmap(side, side);
    for (int i = 0; i < side * side; ++i) {
        uint8_t* pixel = bitmap.At(i % side, i / side);
        // Rows in the upper half get the red channel and the others the blue one; alpha is full in
        // both. An upside-down picture therefore shows at once.
        pixel[i / side < side / 2 ? 0 : 2] = pixel[3] = UINT8_MAX;
    }
    return bitmap;
}

TEST_F(UiDrawing, OrdersFadesAndClips) {
    // Shown first but with the higher order, so order and not age decides what lies on top.
    ShowCanvas(R"("Top": {"Rect": {"size": 20}, "Panel": {"color": "#00FF00"}})", R"({"order": 2})");
    // The frame covers x 540 to 740 and y 260 to 460. Turned is large enough to fill it even when
    // rotated, so red at half alpha reaches the last pixel inside, (739, 459), and is cut at x 740
    // and at y 259.
    ShowCanvas(R"("Frame": {"Rect": {"size": 200}, "Group": {"clip": true, "alpha": 0.5}, "children": {
        "Turned": {"Rect": {"size": 600}, "rotation": [0, 0, 30], "Panel": {"color": "#FF0000", "radius": 9}}}})");
    Draw();
    EXPECT_EQ(At(640, 360), "00FF00");
    EXPECT_EQ(At(739, 459), "800000");
    EXPECT_EQ(At(740, 360), "000000");
    EXPECT_EQ(At(640, 259), "000000");
}

TEST_F(UiDrawing, ARadialFillSweepsClockwiseFromTheTop) {
    ShowCanvas(
        R"("It": {"Rect": {"size": 200}, "Image": {"sprite": "Raw/UI/Shape/disc", "fill": "radial", "amount": 0.3}})");
    Draw();
    // An amount of 0.3 is 108 degrees. Seen from the centre (640, 360), the four points lie at 45,
    // 97, 135 and 315 degrees clockwise from the top, so the first two are lit and the others are
    // not.
    EXPECT_EQ(At(690, 410), "FFFFFF");
    EXPECT_EQ(At(720, 350), "FFFFFF");
    EXPECT_EQ(At(690, 310), "000000");
    EXPECT_EQ(At(590, 410), "000000");
}

TEST_F(UiDrawing, AShortBarKeepsItsRoundEnd) {
    ShowCanvas(R"("Bar": {"scale": [0.2, 1, 1], "Rect": {"anchor": "bottom-left", "pivot": "left", "size": [1000, 100]},
        "Panel": {"radius": 999}})");
    Draw();
    // The bar is 1000 * 0.2 = 200 wide and 100 high, so its end is a half circle of radius 50
    // around (150, 50). (188, 88) is about 54 away and stays black. A corner squeezed along with
    // the bar would be only 10 wide and would cover that point.
    EXPECT_EQ(At(197, 50), "FFFFFF");
    EXPECT_EQ(At(202, 50), "000000");
    EXPECT_EQ(At(188, 88), "000000");
}

TEST_F(UiDrawing, ASlicedSpriteKeepsItsCorners) {
    ShowCanvas(R"("It": {"Image": {"sprite": "Raw/UI/Shape/ring", "slice": 31}})");
    Draw();
    // With no Rect the image fills the screen. Along the diagonal the points lie outside the
    // curve, on it and in the hollow. On the straight top edge, row 716 is still stroke and row
    // 710 is hollow, so the line was not stretched with the picture.
    EXPECT_EQ(At(4, 4) + At(11, 11) + At(20, 20), "000000FFFFFF000000");
    EXPECT_EQ(At(640, 716) + At(640, 710), "FFFFFF000000");
}

TEST_F(UiDrawing, PicturesFromCodeAreUprightAndMadeOnceWhenFirstDrawn) {
    static int made = 0;
    // Both images name the same sprite, so the counter shows whether the result is shared and
    // whether frames without drawing make it too early. It is static, so the function can use it
    // without a capture.
    Sprite::Provide("Made/", [](std::string_view) { return ++made, RedOverBlue(256); });
    const auto images = ShowCanvas(R"("${it}": {"each": ["left", "right"], "Rect": {"anchor": "$it", "size": 40},
        "Image": {"sprite": "Made/flag"}})")
                            .GetAllInChildren<Image>();
    const auto texture = std::make_shared<Texture>(8, 8);
    texture->Upload(0, 0, 8, 8, RedOverBlue(8).pixels.data());
    // The second image gets a texture of its own, so that both ways of supplying a picture are
    // checked for being upright.
    images[1]->Source(texture);
    RunFrames(3);
    EXPECT_EQ(made, 0);
    Draw();
    Draw();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(At(20, 370) + At(20, 350), "FF00000000FF");
    EXPECT_EQ(At(1260, 370) + At(1260, 350), "FF00000000FF");
}

TEST_F(UiDrawing, AWorldCanvasFollowsItsObjectAndHidesBehindTheCamera) {
    // The black canvas of the fixture is the last root at this point. It is switched off, and the
    // camera's own background provides the black.
    SceneObject::Roots().back()->SetActive(false);
    SceneObject& scene = Template::Define("Test/World", R"({"Camera": {"fov": 90, "background": "black"}, "children": {
        "Plate": {"position": [5, 0, 10], "scale": 0.02, "Canvas": {"world": true}, "Rect": {"size": 100}, "Panel": {}}}})")
                             .Instantiate();
    Draw();
    // With a field of view of 90 degrees, 10 units ahead, 360 pixels cover 10 units, so one unit
    // is 36 pixels. The plate stands 5 units right, at 640 + 180 = 820, and is 100 * 0.02 = 2
    // units wide, which reaches 36 pixels to each side.
    EXPECT_EQ(At(820 + 34, 360) + At(820 + 38, 360), "FFFFFF000000");
    // Straight behind the camera, a projection that ignored the sign of the depth would still put
    // the plate in the middle of the screen.
    scene.Find("Plate")->LocalPosition({0, 0, -10});
    Draw();
    EXPECT_EQ(At(640, 360), "000000");
}

// A name draws as its reader sees it: what shows nothing draws nothing, an accent typed apart from its letter sits on
// it, and a character that no font has is one box, however many code points make it.
TEST_F(UiDrawing, EachCharacterOfANameDrawsOnceWhateverItIsMadeOf) {
    const struct {
        const char* typed;
        const char* looksLike;
        int boxes;
    } names[] = {
        {"Love❤️you", "Love❤you", 1},
        {"Zoe\u0301 Lefe\u0300vre", "Zoé Lefèvre", 0},
        {"👨‍👩‍👧 Kim", "👨 Kim", 1},
        {"👍🏽🇫🇷", "👍🇫", 2},
        {"a\u200Bb\u2060c\u00ADd", "abcd", 0},
        {"か\u3099\u3000山田", "が\u3000山田", 0},
        {"مریم", "مریم", 4},
    };
    Label& label = *ShowCanvas(R"("It": {"Label": {"size": 90, "wrap": false}})").GetInChildren<Label>();
    // The two spellings must give the same pixels, and the count of boxes tells a missing
    // character from one that was drawn. The last row compares a name with itself, so there only
    // the 4 boxes matter, one for each letter.
    for (const auto& [typed, looksLike, boxes] : names) {
        label.PlainText(looksLike);
        Draw();
        const Bitmap expected = _frame;
        label.PlainText(typed);
        Draw();
        EXPECT_TRUE(_frame.pixels == expected.pixels) << typed;
        EXPECT_EQ(TextBlock(ReadPlain(typed)).Boxes(), boxes) << typed;
    }
}

// A password shows one dot for each character that its player typed, however many code points make it.
TEST_F(UiDrawing, AMaskedFieldShowsADotForEachCharacter) {
    const struct {
        const char* typed;
        const char* asMany;
    } passwords[] = {
        {"Zoe\u0301!", "abcd"},     {"\u2764\uFE0Fx", "ab"}, {"👨\u200D👩\u200D👧", "a"},
        {"👍🏽🇯🇵", "ab"}, {"か\u3099本", "ab"},    {"\u1112\u1161\u11AB1", "ab"},
    };
    InputField& field = *ShowCanvas(R"("Code": {"extends": "Prefab/UI/Kit/InputField", "with": {"masked": true}})")
                             .GetInChildren<InputField>();
    // The dots must match those of a plain password with the same number of characters: "Zoé!" and
    // "abcd" both show four. Comparing whole frames also catches dots spaced by the width of the
    // hidden letters.
    for (const auto& [typed, asMany] : passwords) {
        field.Text(asMany);
        Draw();
        const Bitmap expected = _frame;
        field.Text(typed);
        Draw();
        EXPECT_TRUE(_frame.pixels == expected.pixels) << typed;
    }
}

TEST_F(UiDrawing, AFullAtlasLosesNothing) {
    // Five large discs, each of another size, are needed in one frame. The white one comes last
    // and lies on top, so the middle is white only if its picture was still drawn after the others
    // had taken their room.
    ShowCanvas(R"("Disc${i}": {"each": [1000, 1010, 1020, 1030], "Rect": {"size": "$it"},
        "Image": {"sprite": "Raw/UI/Shape/disc", "color": "black"}}, "Wide": {"Rect": {"size": 1100}, "Image": {"sprite": "Raw/UI/Shape/disc"}})");
    Draw();
    EXPECT_EQ(At(640, 360), "FFFFFF");
}

TEST_F(UiDrawing, SmallPicturesShareTallShelvesBeforeTheAtlasIsFull) {
    Atlas atlas;
    // The sides run from large to small, and the side is the key, so each one is a new picture.
    // The last two fit only if they use the room beside taller ones.
    for (const int side : {1100, 700, 300, 200}) {
        atlas.Find({PatchKey::SPRITE, {static_cast<uint32_t>(side)}}, [=] { return Cutout{Bitmap(side, side)}; });
    }
    EXPECT_FALSE(atlas.Full());
}

TEST_F(UiDrawing, AScreenFullOfPartsTakesAHandfulOfDrawCalls) {
    for (const char* path : {"Prefab/Gallery/KitPage", "Prefab/Gallery/KitWindow"}) Template::Get(path).Instantiate();
    RunSeconds(1);
    Draw();
    EXPECT_LE(Renderer::Stats().drawCalls, 16);
    // Keeps the limit on draw calls from being met by a screen that shows next to nothing.
    EXPECT_GT(Renderer::Stats().triangles, 1000);
}

TEST(UiSprites, EveryShippedDrawingCanBeRead) {
    for (const std::string& path : Assets::List("Raw/UI", ".svg"))
        EXPECT_GT(Sprite::Load(path).NaturalSize().x, 0) << path;
    // A path that climbs with ".." gives an empty sprite, even though it leads back into the same
    // folder.
    EXPECT_FALSE(Sprite::Load("Raw/UI/Icon/../Icon/coin"));
}

}  // namespace
}  // namespace brimbo
