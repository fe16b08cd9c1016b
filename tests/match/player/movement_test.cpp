/*
 * Measures how the partner runs, dashes, jumps and gets free again, mostly as distance covered in
 * a fixed time. Steering it also moves the match on, so time spent measuring counts towards
 * cooldowns, refills and the watchdog.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "match/pitch/markers.h"
#include "match/pitch/pitch.h"
#include "scenario/frames.h"
#include "support/log_capture.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

class Movement : public testing::Test, protected StagedMatch {
protected:
    // Starting far to the left leaves room for several runs to the right before a wall could
    // shorten one.
    Movement() { Place(partner, {-20, 0, 0}); }

    /// The distance that the partner covers in a quarter of a second.
    float Stride() { return Steer(partner, Axis::RIGHT, 0.25f); }
};

TEST_F(Movement, RunningIsSlowerWithTheBallAndFasterInADash) {
    const float free = Stride();
    EXPECT_NEAR(free, partner.Stats()._defaultSpeed / 4, 0.01f);
    EXPECT_EQ(partner.Status(), PLAYER_STATUS::MOVE);

    partner.DashOn();
    EXPECT_FALSE(partner.Dash()) << "there is no dash without the ball";
    Give(partner);
    const float dribbling = Stride();
    EXPECT_LT(dribbling, free);

    // Read just before the dash, so that no refill slips in and the cost is exact.
    const int gauge = partner.DashCount();
    partner.DashOn();
    EXPECT_EQ(partner.DashCount(), gauge - Player::DASH_COST);
    EXPECT_NEAR(Stride(), dribbling * partner.Stats()._dashSpeed, 0.01f);

    RunFrames(2);
    EXPECT_EQ(partner.Status(), PLAYER_STATUS::IDLE);
    RunUntil([this] { return !partner.Dash(); });
    EXPECT_EQ(partner.PlayRegion()->Width(), REGION_WIDTH::HOME_ATT);
    // Puts back the points the dash has used, so that a refusal can come only from the cooldown.
    partner.DashCount(gauge);
    partner.DashOn();
    EXPECT_FALSE(partner.Dash()) << "the dash is cooling down";
}

TEST_F(Movement, AJumpClearsAHeadAndNeedsARestAfterLanding) {
    Give(partner);
    partner.JumpAction();
    float apex = 0;
    ASSERT_TRUE(RunUntil([&] {
        apex = std::max(apex, partner.Position().y);
        // The condition doubles as the player's thumb: it presses again in every frame in which
        // the jump has already risen past half a unit.
        if (apex > 0.5f) partner.JumpAction();
        return !partner.Jump();
    }));
    EXPECT_GT(apex, 3.8f) << "the AI plays its air skills from this height";
    EXPECT_LT(apex, 5) << "a second press in the air must do nothing";

    partner.JumpAction();
    EXPECT_FALSE(partner.Jump());
    RunSeconds(partner.Stats()._jumpCoolTime + 0.1f);
    partner.JumpAction();
    EXPECT_TRUE(partner.Jump());
}

TEST_F(Movement, AHolderRunsOnTheSpotAtTheFenceAndGetsAwayByTurning) {
    Place(partner, {0, 0, 12});
    Give(partner);
    Steer(partner, Axis::FORWARD, 1);
    EXPECT_TRUE(ball.ObstacleStop());
    // The holder gains no ground here, yet its running animation must go on.
    EXPECT_LT(Steer(partner, Axis::FORWARD, 0.25f), 0.01f);
    EXPECT_GT(partner.Ani()->GetFloat("Speed"), 0);
    EXPECT_LE(ball.Position().z, Pitch::HALF_WIDTH - Ball::RADIUS);

    EXPECT_GT(Stride(), 2);
    EXPECT_TRUE(partner.HoldsBall());
}

TEST_F(Movement, TheGaugeRefillsByAPointASecondUpToItsSize) {
    const int full = partner.DashCount();
    partner.DashCount(full - 3);
    RunSeconds(2.2f);
    // Two whole points come in 2.2 seconds, so full - 3 becomes full - 1. The next 3 seconds would
    // bring three more, but the gauge stops at full.
    EXPECT_EQ(partner.DashCount(), full - 1);
    RunSeconds(3);
    EXPECT_EQ(partner.DashCount(), full);
}

TEST_F(Movement, TheWatchdogFreesACharacterWhoseActionNeverEnds) {
    const LogCapture log;
    // Sets the status without starting the action, so no animation will ever end it.
    partner.Status(PLAYER_STATUS::JUMP_DASH);
    // The stride takes another 0.25 seconds and ends 0.05 before the limit, still held at 0. The
    // 0.1 seconds after it pass the limit and set the partner free.
    RunSeconds(Player::ANIM_TIME - 0.3f);
    EXPECT_EQ(Stride(), 0);
    RunSeconds(0.1f);
    EXPECT_GT(Stride(), 2);
    EXPECT_EQ(log.Count("watchdog"), 1);
}

}  // namespace
}  // namespace brimbo
