/*
 * Pins down the results of the Util helpers at their edges: number and time formats, parsing,
 * rounding, Base64, e-mail checks, angles, child search and the store link. Most cases are plain
 * calls with fixed answers; the last two tests build scene objects and configure the device.
 */
#include "foundation/util/util.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/os/device.h"
#include "engine/scene/scene_object.h"
#include "support/browser.h"

namespace brimbo {
namespace {

TEST(Util, FormatsTimesAndNumbers) {
    // The largest unit does not roll over: 6005 seconds are 100 minutes and 5 seconds, and 90000
    // are 25 hours. INT64_MIN is here because its positive counterpart does not fit in 64 bits.
    const std::pair<std::string, const char*> cases[] = {
        {Util::TimeToStringMS(-5), "00:00"},
        {Util::TimeToStringMS(6005), "100:05"},
        {Util::TimeToStringHMS(3725), "01:02:05"},
        {Util::TimeToStringHMS(90000), "25:00:00"},
        {Util::SecTimeToStringHMS(3725.9f), "01h 02m 05s"},
        {Util::IntToCommaString(0), "0"},
        {Util::IntToCommaString(-999), "-999"},
        {Util::IntToCommaString(1000005), "1,000,005"},
        {Util::IntToCommaString(INT64_MIN), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Util, ReadsAndRoundsNumbers) {
    EXPECT_EQ(Util::ToInt(" +12 "), 12);
    for (const char* bad : {"", "12x", "99999999999", "+-1"}) EXPECT_EQ(Util::ToInt(bad), 0) << bad;
    // Each part gets two decimal places: 1 * 10000 + 3 * 100 + 2 = 10302. An unreadable part
    // counts as 0, and a number too large for an int stops at INT_MAX.
    EXPECT_EQ(Util::VersionToInt("1.3.2"), 10302);
    EXPECT_EQ(Util::VersionToInt("1.a.3"), 10003);
    EXPECT_EQ(Util::VersionToInt("9.9.9.9.9.9.9.9.9.9.9"), INT_MAX);
    EXPECT_EQ(Util::UpInt(45678, 2), 46000);
    // Keeps two leading digits and raises them by one, even when the rest is zero: 45000 gives 45,
    // then 46, then 46000. A number with no digits beyond those two stays as it is.
    EXPECT_EQ(Util::UpInt(45000, 2), 46000);
    EXPECT_EQ(Util::UpInt(99, 2), 99);
}

TEST(Util, Base64FollowsTheEncoding) {
    EXPECT_EQ(Util::Base64Encoding("aé"), "YcOp");
    // UTF-16 puts the low byte first, so the input becomes the bytes 61 00 E9 00.
    EXPECT_EQ(Util::Base64Encoding("aé", TEXT_ENCODING::UTF16), "YQDpAA==");
    EXPECT_EQ(Util::Base64Decoding("YQDpAA==", TEXT_ENCODING::UTF16), "aé");
    // The accented letter is two bytes in UTF-8, and neither is ASCII, so each becomes its own
    // question mark.
    EXPECT_EQ(Util::Base64Decoding("YcOp", TEXT_ENCODING::ASCII), "a??");
    EXPECT_THROW(Util::Base64Decoding("*"), std::invalid_argument);
}

TEST(Util, ValidatesEmail) {
    for (const char* good : {"a@ab.com", "first.last-x@mail.ab.info", "골_1@ab.kr", "me@10.0.0.255"}) {
        EXPECT_TRUE(Util::ValidateEmail(good)) << good;
    }
    for (const char* bad : {"", "1@ab.com", "me@a.com", "me@1a.com", "me@ab.games", "me@10.0.0.256", "me@ab.com\n",
                            "a b@ab.com", "me.@ab.com"}) {
        EXPECT_FALSE(Util::ValidateEmail(bad)) << bad;
    }
    // Thousands of characters that fit the pattern until the very last one. A matcher that retries
    // every way to split them would take far too long or run out of stack.
    std::string backtrackingTrap = "me@";
    for (int i = 0; i < 500; ++i) backtrackingTrap += "aaaaaaaa.";
    EXPECT_FALSE(Util::ValidateEmail(backtrackingTrap + "!"));
}

TEST(Util, MeasuresAngles) {
    EXPECT_NEAR(Util::ContAngle(Axis::FORWARD, Axis::RIGHT), 90, 1e-3);
    EXPECT_NEAR(Util::ContAngle(Axis::FORWARD, -Axis::RIGHT), 270, 1e-3);
    EXPECT_EQ(Util::ContAngle(Axis::FORWARD, Axis::FORWARD), 0);
    // A hair to the left of forward would be almost 360 degrees. It has to count as 0.
    EXPECT_NEAR(Util::ContAngle(Axis::FORWARD, {-1e-7f, 0, 1}), 0, 1e-3);
    // The vector is slightly too long, so the dot product exceeds 1, where acos gives NaN.
    EXPECT_EQ(Util::GetAngle(Axis::UP * 1.000001f, Axis::UP), 0);
}

TEST(Util, SearchesChildrenDepthFirst) {
    SceneObject& root = SceneObject::Create("hand");
    SceneObject& deep = SceneObject::Create("hand", &SceneObject::Create("arm", &root));
    SceneObject::Create("hand", &root);
    // The root has the name too but is not its own child. The one below "arm" wins over the direct
    // child because the first branch is searched to its end.
    EXPECT_EQ(Util::FindDepthChild(root, "hand"), &deep);
    EXPECT_EQ(Util::FindDepthChild(root, "Hand"), nullptr);
}

TEST(Util, OpensTheStorePageOnlyWhereOneIsSet) {
    Browser browser;
    // No link is set yet, so this call must open nothing. The single entry expected at the end
    // proves it.
    Util::ReviewPopup();
    Device::Configure({.links = {{"review", "store://details?id="}}});
    Util::ReviewPopup();
    EXPECT_EQ(browser.Opened(), std::vector{"store://details?id=" + std::string(Device::APP_IDENTIFIER)});
}

}  // namespace
}  // namespace brimbo
