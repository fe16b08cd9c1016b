/*
 * Plays short staged scenes and checks where the ball ends up and who holds it. The fixture takes
 * its players and ball from StagedMatch and puts `partner` at the centre; a test then places the
 * others, hands over the ball and lets simulated time pass by steering or by running frames. Waits
 * have a time limit, and ASSERT is used where the later checks make no sense without the earlier
 * event.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "engine/audio/audio_source.h"
#include "match/flow/object_manager.h"
#include "match/items/weapon.h"
#include "match/pitch/pitch.h"
#include "scenario/frames.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

class TheBall : public testing::Test, protected StagedMatch {
protected:
    TheBall() { Place(partner, {0, 0, 0}); }
};

TEST_F(TheBall, IsPickedUpDribbledAheadAndCostsItsHolderTheWeapon) {
    Weapon::Create(1001, partner.PlayerID(), {});
    ball.Object().Position({4, Ball::RADIUS, 0});
    Steer(partner, Axis::RIGHT, 0.5f);
    EXPECT_TRUE(partner.HoldsBall());
    EXPECT_EQ(ball.ShootID(), partner.PlayerID());
    EXPECT_EQ(partner.Weapon(), nullptr);
    EXPECT_NEAR(ball.Position().x - partner.Position().x, 1.6f, 0.8f);
}

TEST_F(TheBall, IsSeenToSwingRoundInASharpTurnRatherThanJump) {
    Give(partner);
    Steer(partner, Axis::RIGHT, 0.5f);
    // The position is copied before the turn. One step later the real ball is already on the other
    // side of its holder, while the visible model may have moved less than 1.5.
    const Vec3 before = ball.GetModel()->Position();
    Steer(partner, -Axis::RIGHT, Time::STEP);
    EXPECT_LT(ball.Position().x, partner.Position().x);
    EXPECT_LT(Distance(ball.GetModel()->Position(), before), 1.5f);
    Steer(partner, Vec3(), 0.4f);
    EXPECT_LT(Distance(ball.GetModel()->Position(), ball.Position()), 0.01f);
}

TEST_F(TheBall, CannotGetStuckOnAHeadInACorner) {
    Place(partner, {-29, 0, 16});
    ball.Object().Position({-29.5f, 4, 16.5f});
    EXPECT_TRUE(RunUntil([this] { return partner.HoldsBall(); }, 3));
}

TEST_F(TheBall, APassReachesATeammateAndKeepsThePasserFromTackling) {
    Place(human, {14, 0, 0});
    Give(partner);
    partner.Shoot(0);
    EXPECT_TRUE(partner.HoldsBall()) << "it leaves when the foot meets it";
    ASSERT_TRUE(RunUntil([this] { return human.HoldsBall(); }, 1.5f));
    EXPECT_GT(partner.TackleTimer(), 0);
}

TEST_F(TheBall, ATackleTakesItFromAHolderWhoCannotBeFelled) {
    Place(rival, {5, 0, 0}, -Axis::RIGHT);
    Give(rival);
    // Puts the rival in the state in which he cannot be felled, so the tackle has to win the ball
    // while he stays up.
    rival.SlidingRelease();
    partner.Tackle();
    EXPECT_TRUE(RunUntil([this] { return ball.ShootID() == partner.PlayerID(); }, 0.5f));
    EXPECT_NE(rival.Status(), PLAYER_STATUS::SLIDING);
}

TEST_F(TheBall, AnOverhitShotLeavesThroughTheRoofAndComesBackAtTheCentre) {
    int breakages = 0;
    // The clip is recognised by its address, so this counts on Load giving back the same object
    // each time. The subscription is held in a local to keep listening until the test ends.
    const Subscription ear = AudioSource::Started().Connect(
        [&](const AudioClip& clip) { breakages += &clip == AudioClip::Load("Sound/break_glass"); });
    Place(partner, {-20, 0, 5});
    Give(partner);
    partner.Shoot(1);
    ASSERT_TRUE(RunUntil([this] { return ball.Position().y > 18; }, 1.2f));
    ASSERT_TRUE(RunUntil([this] { return SamePosition(ball.Position(), Ball::RESET_POSITION); }, 1));
    EXPECT_EQ(breakages, 1);
}

TEST_F(TheBall, NeverGetsThroughAWallHoweverCloseAndHardItIsKicked) {
    Place(human, {0, 0, 0});
    for (int kick = 0; kick < 40; ++kick) {
        // At most 60 degrees either side of FORWARD, so each kick heads for the wall that the
        // kicker touches.
        const Vec3 facing = Euler(0, Random::Range(-60.0f, 60.0f), 0) * Axis::FORWARD;
        Place(partner, {Random::Range(-29.0f, 29.0f), 0, Pitch::HALF_WIDTH - Player::RADIUS}, facing);
        Give(partner);
        ball.Shooting(facing * 70.0f);
        for (int frame = 0; frame < 8; ++frame) {
            RunFrames(1);
            // With zero margins, Confine moves just a point that lies outside the pitch, so the
            // distance tells how far the ball got through.
            ASSERT_LT(Distance(Pitch::Confine(ball.Position(), 0, 0), ball.Position()), 0.01f) << kick;
        }
    }
}

}  // namespace
}  // namespace brimbo
