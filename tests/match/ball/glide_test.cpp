#include "match/ball/glide.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"

namespace brimbo {
namespace {

// A jump that play makes, as when the other client says that it holds the ball: the visible ball must slide after it.
TEST(Glide, ASmallJumpIsTakenUpInAFewFramesAndALargeOneSlidesOver) {
    for (const float jump : {2.0f, 6.0f, 11.0f}) {
        Glide glide;
        Vec3 shown = glide.Follow({}, std::nullopt, Time::STEP);
        const Vec3 ball{jump, 0, 0};
        int frames = 0;
        for (; Distance(shown, ball) > 0.01f && frames < 60; ++frames) {
            const Vec3 next = glide.Follow(ball, std::nullopt, Time::STEP);
            ASSERT_LT(Distance(next, shown), 0.6f) << jump << " " << frames;
            shown = next;
        }
        EXPECT_LE(frames, jump < 3 ? 15 : 40) << jump;
    }
}

}  // namespace
}  // namespace brimbo
