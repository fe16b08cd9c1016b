// Short slices of what `brimbo-drive monkey` does for hours.
#include <gmock/gmock.h>

#include "scenario/monkey/monkey_run.h"

namespace brimbo {
namespace {

/// Runs differ with the server's timing, so this asks for far less than any of them reaches.
void ExpectSound(const MonkeyReport& report) {
    EXPECT_THAT(report.errors, testing::IsEmpty());
    EXPECT_GE(report.windows.size(), 15);
    EXPECT_GE(report.matchesBegun, 1);
}

TEST(Monkey, DoesNoHarmAsANewPlayer) {
    ExpectSound(MonkeyRun{.seed = 1, .minutes = 10}.Play());
}

TEST(Monkey, DoesNoHarmAsAVeteranWhoseRequestsOftenFail) {
    ExpectSound(MonkeyRun{.seed = 3, .minutes = 10, .veteran = true, .failures = 0.2f}.Play());
}

}  // namespace
}  // namespace brimbo
