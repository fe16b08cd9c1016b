// Real frames on an offscreen context, judged by their pixels.
#include "engine/render/renderer.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/assets.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/palette.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "scenario/frames.h"
#include "scenario/sandbox.h"

namespace brimbo {
namespace {

// Screen points count up from the bottom, bitmap rows down from the top. In a picture 180 high, y
// = 0.4 is row 179. The point must lie inside the picture.
Color PixelAt(const Bitmap& picture, Vec2 fromBottomLeft) {
    const uint8_t* pixel =
        picture.At(static_cast<int>(fromBottomLeft.x), picture.height - 1 - static_cast<int>(fromBottomLeft.y));
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

class Drawing : public testing::Test {
protected:
    SceneObject& Show(std::string_view json) {
        return Template::Define(fmt::format("Thing{}", ++_made), json).Instantiate();
    }

    // The full glow lets tests compare a pixel with the palette colour exactly, without allowing
    // for shading.
    SceneObject& ShowBall(Vec3 position, std::string_view color) {
        SceneObject& ball = Show(fmt::format(
            R"({{"ModelRenderer": {{"model": {{"shapes": [{{"ball": 1, "glow": 1, "color": "{}"}}]}}}}}})", color));
        ball.Position(position);
        return ball;
    }

    // Captures a new frame on each call, so Renderer::Stats read afterwards describes that frame.
    Color Seen(Vec3 point) { return PixelAt(Renderer::Capture(), _camera.WorldToScreen(point)); }

    Sandbox _sandbox{{.display = Display::OFFSCREEN, .width = 320, .height = 180}};
    int _made = 0;
    // Its initialiser calls Show, which uses _made, so it must be declared after both members
    // above.
    Camera& _camera = *Show(R"({"position": [0, 0, -10], "Camera": {"background": "sky"}})").Get<Camera>();
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysAndRaysLeadBackToThem) {
    // A turned camera makes mistakes in the projection show, which a straight view could hide.
    _camera.Object().Rotation(Euler(10, 15, 0));
    const Vec3 place{6, 1, 2};
    ShowBall(place, "go");
    // Twice as far away on the same line of sight, so this ball shows through if depth is handled
    // wrongly.
    ShowBall(place + (place - _camera.Object().Position()), "gem");

    const Vec3 onScreen = _camera.WorldToScreen(place);
    // The picture is 320 by 180, so its centre is at 160, 90.
    EXPECT_GT(onScreen.x, 160);
    EXPECT_GT(onScreen.y, 90);
    EXPECT_EQ(Seen(place), Palette::Get("go"));
    EXPECT_LT(Angle(_camera.ScreenToRay(onScreen).direction, place - _camera.Object().Position()), 0.1f);
    // A negative z marks a point behind the camera.
    EXPECT_LT(_camera.WorldToScreen({0, 0, -20}).z, 0);
}

TEST_F(Drawing, TheWindowShowsTheSamePictureAtAnyResolutionSmoothOrNot) {
    ShowBall({5, 3, 0}, "go");
    for (const auto& [height, smooth] : {std::pair{180, false}, {180, true}, {90, false}, {90, true}}) {
        Screen::SetResolution(height * 16 / 9, height);
        Renderer::Smoothing(smooth);
        Renderer::DrawFrame();
        const Bitmap window = Bitmap::ReadBack(Screen::Width(), Screen::Height());
        // The same world point is projected again for each window size, so WorldToScreen has to
        // follow the resolution.
        EXPECT_EQ(PixelAt(window, _camera.WorldToScreen({5, 3, 0})), Palette::Get("go")) << height << ' ' << smooth;
        EXPECT_EQ(PixelAt(window, _camera.WorldToScreen({2, 1, 0})), Palette::Get("sky")) << height << ' ' << smooth;
    }
}

TEST_F(Drawing, ATrailFollowsAFlightButNotATeleport) {
    SceneObject& flyer = Show(R"({"TrailRenderer": {"seconds": 5, "width": 1, "head": "go", "tail": "go"}})");
    const auto moveTo = [&](Vec3 position) {
        flyer.Position(position);
        RunFrames(1);
        Renderer::DrawFrame();
    };
    for (const float x : {-4.0f, -3.0f, -2.0f}) moveTo({x, 0, 0});
    EXPECT_EQ(Seen({-3, 0, 0}), Palette::Get("go"));
    // The jump runs from x = -2 to 8, and the check at x = 3 is its midpoint, where a trail
    // joining the two would be seen.
    moveTo({8, 0, 0});
    EXPECT_EQ(Seen({3, 0, 0}), Palette::Get("sky"));
}

TEST_F(Drawing, AFigureIsOneCallThatFollowsItsBonesAndLeavesOutHiddenOnes) {
    SceneObject& figure = Show(R"({
        "ModelRenderer": {"material": {"team": "away"},
                          "model": {"shapes": [{"bone": "Hand.L", "ball": 1, "color": "team", "glow": 1, "mirror": true}]}},
        "children": {"Hand.L": {"position": [-3, 0, 0]}, "Hand.R": {"position": [3, 0, 0]}}})");
    // This ball is behind the camera at z = -10, so it must not add a draw call to the count
    // below.
    ShowBall({0, 0, -30}, "go");
    // Moving the bone after the figure was built shows that the mesh follows it when drawn.
    figure.Find("Hand.L")->Position({-3, 3, 0});
    EXPECT_EQ(Seen({-3, 3, 0}), Palette::Get("away"));
    const DrawStats whole = Renderer::Stats();
    EXPECT_EQ(whole.drawCalls, 1);

    figure.Find("Hand.L")->SetActive(false);
    EXPECT_EQ(Seen({-3, 3, 0}), Palette::Get("sky"));
    EXPECT_EQ(Seen({3, 0, 0}), Palette::Get("away"));
    // The two hands are mirror images with equal triangle counts, so hiding one halves the total.
    EXPECT_EQ(Renderer::Stats().triangles, whole.triangles / 2);
}

TEST_F(Drawing, ATextureCameraSeesOnlyItsLayersOnAClearBackground) {
    ShowBall({0, 3, 0}, "go").SetLayer(Layer::Named("UI"));
    ShowBall({0, -3, 0}, "gem");
    Camera& second =
        *Show(R"({"position": [0, 0, -10], "Camera": {"layers": ["UI"], "background": "clear", "order": -1}})")
             .Get<Camera>();
    second.Target(std::make_shared<RenderTexture>(64, 96));

    EXPECT_EQ(Camera::Main(), &_camera);
    // This capture also fills the second camera's texture, which is why it comes before the Read
    // below.
    EXPECT_EQ(Seen({0, -3, 0}), Palette::Get("gem"));
    const Bitmap picture = second.Target()->Read();
    EXPECT_EQ(PixelAt(picture, second.WorldToScreen({0, 3, 0})), Palette::Get("go"));
    // The gem ball is not on the UI layer, so what remains here is the clear background with alpha
    // 0.
    EXPECT_EQ(PixelAt(picture, second.WorldToScreen({0, -3, 0})).a, 0);
}

TEST_F(Drawing, ASeeThroughWallOpensOnlyOverWhatIsBehindIt) {
    Show(R"({"ModelRenderer": {"material": {"shader": "see_through", "blend": "alpha"},
             "model": {"shapes": [{"quad": 40, "rot": [-90, 0, 0], "color": "black"}]}}})");
    ShaderGlobals::ThroughTex("Raw/Texture/through");
    ShaderGlobals::ThroughSize(6);
    // The wall is at z = 0 and the camera at z = -10, so this point lies behind the wall and the
    // sky shows through there. The point at x = -4 is off to the side and stays black.
    ShaderGlobals::ThroughPos({4, 0, 5});
    EXPECT_GT(Seen({4, 0, 5}).b, 0.8f);
    EXPECT_EQ(Seen({-4, 0, 5}).b, 0);

    // Now the point is between the camera and the wall, which has to stay closed.
    ShaderGlobals::ThroughPos({0, 0, -3});
    EXPECT_EQ(Seen({0, 0, -3}).b, 0);
}

// Models are not read until they are drawn, so only drawing them finds their mistakes.
TEST_F(Drawing, EveryShippedModelAndEffectDraws) {
    for (const std::string_view folder : {"Prefab/Arena", "Prefab/Model", "Prefab/Effect"}) {
        for (const std::string& path : Assets::List(folder, ".json")) {
            SCOPED_TRACE(path);
            SceneObject& object = Template::Get(path).Instantiate();
            // Three looks spread over about a quarter of a second also catch parts that appear a
            // little later.
            for (int look = 0; look < 3; ++look) {
                RunSeconds(0.08f);
                Renderer::DrawFrame();
            }
            // Hidden so that it is not drawn again along with the models that follow.
            object.SetActive(false);
        }
    }
}

}  // namespace
}  // namespace brimbo
