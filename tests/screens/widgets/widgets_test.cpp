/*
 * Builds single widgets from JSON templates through OnCanvas and checks the text, size, anchors or
 * active state they end up with.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/layout/rect_transform.h"
#include "scenario/sandbox.h"
#include "scenario/user.h"
#include "screens/widgets/currency_ui.h"
#include "screens/widgets/progress_bar.h"
#include "screens/widgets/safe_area_controller.h"

namespace brimbo {
namespace {

SceneObject& OnCanvas(std::string_view widget) {
    // Doubled braces are format escapes, so only the inner {} takes the widget's JSON.
    const std::string canvas = fmt::format(R"({{"Canvas": {{}}, "children": {{"Widget": {}}}}})", widget);
    return *Template::Define(std::string(widget), canvas).Instantiate().Find("Widget");
}

TEST(Widgets, APriceShowsTheIconOfItsCurrency) {
    auto& price =
        *OnCanvas(R"({"extends": "Prefab/UI/Kit/Price", "CurrencyUI": {"style": "price"}})").Get<CurrencyUI>();
    price.SetCurrency(COIN_TYPE::SPECIAL, 80);
    EXPECT_EQ(User::Read("Amount"), "80");
    EXPECT_TRUE(User::Find("Gem") && !User::Find("Icon"));
    // A null currency resets the amount to 0 and swaps the gem for the plain icon.
    price.SetCurrency(nullptr);
    EXPECT_EQ(User::Read("Amount"), "0");
    EXPECT_TRUE(User::Find("Icon") && !User::Find("Gem"));
}

TEST(Widgets, ABarIsMeasuredFromItsFullWidthAndStopsThere) {
    SceneObject& object = OnCanvas(R"({"Rect": {"size": [200, 20]}, "Image": {}, "ProgressBar": {}})");
    ProgressBar& bar = *object.Get<ProgressBar>();
    const auto width = [&] { return object.Get<RectTransform>()->Size().x; };
    // (15 - 10) / (30 - 10) is 0.25, and 0.25 of 200 is 50.
    bar.SetRate(10, 30, 15);
    EXPECT_EQ(width(), 50);
    // The rate is kept, so the width becomes 0.25 of 400.
    bar.SetOriginSize({400, 20});
    EXPECT_EQ(width(), 100);
    // Capped at the full 400, not 600.
    bar.SetRate(1.5f);
    EXPECT_EQ(width(), 400);
}

TEST(Widgets, OnlyTheEnabledEdgesKeepClearOfANotch) {
    const auto& panel = *OnCanvas(R"({"Rect": {}, "SafeAreaController": {"minY": false}})").Get<SafeAreaController>();
    // The area is a position and a size, so the right edge is (100 + 650) / 1000. With minY off,
    // the lower edge stays 0 instead of 50 / 500.
    const Box anchors = panel.Anchors({100, 50, 650, 450}, {1000, 500});
    EXPECT_EQ(anchors.min, Vec2(0.1f, 0));
    EXPECT_EQ(anchors.max, Vec2(0.75f, 1));
}

TEST(Widgets, MarkersHideWhatIsNotForThisPlayer) {
    const StartedSandbox sandbox({.settings = {.device = {.links = {{"chat", "https://example.org"}}}}});
    EXPECT_TRUE(OnCanvas(R"({"LinkOnlyUI": {"link": "chat"}})").ActiveSelf());
    // The settings hold only the chat link, so a marker for another one is inactive.
    for (const char* hidden :
         {R"({"LinkOnlyUI": {"link": "other"}})", R"({"KoreaOnlyUI": {}})", R"({"SafeAreaUI": {}})"}) {
        EXPECT_FALSE(OnCanvas(hidden).ActiveSelf()) << hidden;
    }
}

}  // namespace
}  // namespace brimbo
