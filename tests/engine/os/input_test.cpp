/*
 * Feeds key events to Input by hand and runs frames to see what state comes out, then checks how
 * Locale splits system locale names into a language and a country.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/os/device.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

TEST(Input, ATapBetweenTwoFramesIsHeldForOne) {
    Input::Send(Key::ACTION_X, true);
    // Both events arrive before a frame has run, so the release has to wait its turn: pressed
    // shows in the first frame and released in the second.
    Input::Send(Key::ACTION_X, false);
    RunFrames(1);
    EXPECT_TRUE(Input::State(PadButton::X).pressed);
    RunFrames(1);
    EXPECT_TRUE(Input::State(PadButton::X).released);
}

TEST(Input, KeysDoNotSteerWhileTyping) {
    Input::BeginTyping({});
    Input::Send(Key::LEFT, true);
    Input::Send(Key::BACK, true);
    RunFrames(1);
    EXPECT_EQ(Input::KeyAxes(), Vec2());
    EXPECT_TRUE(Input::State(Key::BACK).pressed);
}

TEST(Locale, GivesLanguageAndCountry) {
    using enum SystemLanguage;
    // A name without a country gives US, and a script tag outranks the country: zh_HK is
    // traditional, yet zh-Hans-HK is simplified.
    const std::tuple<const char*, SystemLanguage, const char*> cases[] = {
        {"ko_KR.UTF-8", KOREAN, "KR"},
        {"de_DE@euro", OTHER, "DE"},
        {"C.UTF-8", ENGLISH, "US"},
        {"zh_HK", CHINESE_TRADITIONAL, "HK"},
        {"zh", CHINESE, "US"},
        {"", OTHER, "US"},
        {"zh-Hans-HK", CHINESE_SIMPLIFIED, "HK"},
    };
    for (const auto& [name, language, country] : cases) {
        EXPECT_EQ(Locale::Parse(name).language, language) << name;
        EXPECT_EQ(Locale::Parse(name).country, country) << name;
    }
}

}  // namespace
}  // namespace brimbo
