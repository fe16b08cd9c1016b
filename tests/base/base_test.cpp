/*
 * Pins down the edge cases of the basic helpers: rotations, rounding, random ranges, text
 * encodings, dates, files and asset paths. The tests are independent of each other.
 */
#include <gmock/gmock.h>

#include "base/assets.h"
#include "base/date_time.h"
#include "base/file.h"
#include "base/math.h"
#include "base/random.h"
#include "base/text.h"

namespace brimbo {
namespace {

namespace fs = std::filesystem;

TEST(Math, FollowsTheWorldsHandedness) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * Axis::FORWARD, Axis::RIGHT), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * Axis::FORWARD, -Axis::UP), 1e-5f);
    // Angles come back between 0 and 360, so a quarter turn to the left reads 270 and not -90.
    EXPECT_LT(Distance(EulerAngles(LookRotation({-1, -1, 0})), {45, 270, 0}), 1e-3f);
    EXPECT_LT(Distance(EulerAngles(Euler(20, 200, 310)), {20, 200, 310}), 1e-3f);
}

TEST(Math, DegenerateInputsStayFinite) {
    EXPECT_EQ(Normalized(Vec3()), Vec3());
    EXPECT_EQ(LookRotation({}), Quat());
    // Straight down is parallel to the up axis, which leaves no sideways direction to build a
    // rotation from.
    EXPECT_LT(Distance(LookRotation(-Axis::UP) * Axis::FORWARD, -Axis::UP), 1e-5f);
    // The factor is clamped to 1; unclamped, this would give 8.
    EXPECT_EQ(Lerp(1.0f, 2.0f, 7), 2);
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Random, RangesKeepTheirEnds) {
    RandomStream stream(7);
    EXPECT_EQ(stream.Range(3, 3), 3);
    for (int i = 0; i < 200; ++i) {
        // The upper end is excluded for integers, though equal ends above still give that number.
        // Floats may have their ends in either order.
        EXPECT_THAT(stream.Range(-1, 1), testing::AnyOf(-1, 0));
        EXPECT_THAT(stream.Range(5.0f, 2.0f), testing::AllOf(testing::Ge(2), testing::Le(5)));
    }
}

TEST(Text, CountsUtf16UnitsAndSurvivesBadBytes) {
    // The three characters take 1, 1 and 2 units.
    EXPECT_EQ(Text::Length("a한😀"), 4U);
    EXPECT_EQ(Text::ToUtf8(Text::ToUtf16("a한😀")), "a한😀");
    for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xF0\x9F", "\x80"}) {
        EXPECT_FALSE(Text::IsValidUtf8(bad));
        // Conversion does not fail on bad bytes but puts the replacement character in their place.
        EXPECT_EQ(Text::ToUtf32(bad).front(), U'\uFFFD');
    }
}

TEST(DateTime, CountsTicksFromYearOne) {
    // A tick is 100 nanoseconds, so this is 719,162 days.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2028, 2, 29, 23, 59, 58).AddSeconds(2.25).ToIso(), "2028-03-01T00:00:00.250Z");
}

TEST(File, WritesPrivatelyAndLeavesNoDraft) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "saves" / "a.dat";
    File::Write(file, "old");
    File::Write(file, "new");
    EXPECT_EQ(File::Read(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THROW(File::Write(file.parent_path(), "over a folder"), std::system_error);
    // The two entries are the folder "saves" and the file in it, so neither the two writes nor the
    // failed one left anything else.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 2);
}

TEST(Assets, PathsCannotLeaveTheShippedFiles) {
    const std::string absolute = Assets::Find("palette", ".json").value();
    // The file exists under this very path, so only the rule against absolute paths can refuse it.
    EXPECT_FALSE(Assets::Find(absolute, ""));
    EXPECT_FALSE(Assets::Find("../data/palette", ".json"));
}

}  // namespace
}  // namespace brimbo
