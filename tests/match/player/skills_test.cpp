/*
 * Plays the special skill of one skin after another in a staged match and checks its effect and
 * its price. SkillStage dresses the partner and fills the gauge with exactly the skill's cost. A
 * test then triggers the skill, by an action, a status or a hit, and runs game time until the
 * effect shows. HasPaid reads a nearly empty gauge as payment, so a test that wants the skill
 * twice must fill the gauge again, while one that wants it refused leaves it spent.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/items/weapon.h"
#include "match/pitch/pitch.h"
#include "scenario/frames.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

using enum PLAYER_STATUS;

/// The partner wears the skin. It stands on the centre spot facing +x, with a gauge that just pays for its skill.
struct SkillStage : StagedMatch {
    explicit SkillStage(std::string skin) : StagedMatch({.partnerSkin = std::move(skin)}) {
        Place(partner, {0, 0, 0});
        // The skin must be on by now, because the cost is that of its skill. Starting at exactly
        // the cost is what lets HasPaid take a gauge under 3 for a payment.
        partner.DashCount(partner.SkillCost());
    }

    void Leap() {
        partner.JumpAction();
        // A failed ASSERT_TRUE leaves Leap alone, and the calling test runs on.
        ASSERT_TRUE(RunUntil([this] { return partner.Position().y > 3.8f; }, 1));
    }
    /// Allowing for a refill or two.
    bool HasPaid() const { return partner.SkillCost() > 0 && partner.DashCount() < 3; }
    void TacklePartner() {
        // The rival comes from behind, as the partner faces +x. The 0.15 seconds cover the contact
        // and end soon enough to see the status it causes.
        Place(rival, partner.Position() - Axis::RIGHT * 2.0f);
        rival.Tackle();
        RunSeconds(0.15f);
    }
};

TEST(Skills, TheHoverKickHangsInTheAirAndFellsWhomeverItPassesOver) {
    SkillStage stage("malek");
    stage.Place(stage.rival, {6, 0, 0});
    stage.Leap();
    stage.partner.Status(JUMP_KICK);
    EXPECT_TRUE(stage.HasPaid());
    stage.Steer(stage.partner, Axis::RIGHT, 0.7f);
    // After 0.7 seconds the kick is still above the height at which Leap handed over, so the
    // partner has not begun to fall.
    EXPECT_GT(stage.partner.Position().y, 3.8f);
    EXPECT_EQ(stage.rival.Status(), SLIDING);
    EXPECT_TRUE(stage.Reaches(stage.partner, IDLE, 2));
}

TEST(Skills, TheDiveLandsWithABlastThatSparesTeammatesAndTheDistant) {
    SkillStage stage("ironarmor");
    // Rival and teammate both stand about 5.7 from the centre, so the team alone decides who is
    // felled. The second rival, at 12, tests the range.
    stage.Place(stage.rival, {4, 0, 4});
    stage.Place(stage.human, {4, 0, -4});
    stage.Place(stage.secondRival, {12, 0, 0});
    stage.Leap();
    stage.partner.Status(JUMP_KICK);
    EXPECT_TRUE(stage.HasPaid());
    EXPECT_TRUE(stage.Reaches(stage.rival, SLIDING));
    EXPECT_EQ(stage.human.Status(), IDLE);
    EXPECT_EQ(stage.secondRival.Status(), IDLE);
    EXPECT_TRUE(stage.Reaches(stage.partner, IDLE));
}

TEST(Skills, TheTornadoPullsInTheBallAndEvenTheInvincibleUntilTheButtonIsLetGo) {
    SkillStage stage("sonic");
    stage.Place(stage.rival, {6, 0, 0});
    stage.rival.SlidingRelease();
    stage.ball.Object().Position({0, Ball::RADIUS, 6});
    stage.Leap();
    stage.partner.Status(JUMP_KICK);
    ASSERT_TRUE(stage.Reaches(stage.rival, SLIDING));
    RunSeconds(0.6f);
    // The rival started at 6, so a place beyond 7 means it was thrown outwards and not just left
    // where it stood.
    EXPECT_GT(stage.rival.Position().x, 7) << "flung out again";
    EXPECT_LT(Length(Flat(stage.ball.Position())), 1);

    stage.partner.AButtonClick(false);
    EXPECT_TRUE(stage.Reaches(stage.partner, MOVE, 0.1f));
}

TEST(Skills, TheDoubleJumpNeedsTheBallAndTheWholePrice) {
    SkillStage stage("tamsk");
    // The first try has the full gauge but no ball, the second has the ball but is one short of
    // the price.
    stage.Leap();
    stage.partner.JumpAction();
    stage.Give(stage.partner);
    stage.partner.DashCount(stage.partner.SkillCost() - 1);
    stage.partner.JumpAction();
    // No frame runs after the gauge is set, so no refill can blur the exact comparison.
    EXPECT_EQ(stage.partner.DashCount(), stage.partner.SkillCost() - 1);

    stage.partner.DashCount(stage.partner.SkillCost());
    stage.partner.JumpAction();
    EXPECT_TRUE(stage.HasPaid());
    EXPECT_TRUE(RunUntil([&] { return stage.partner.Position().y > 7; }, 1));
}

TEST(Skills, TheLungeKickCarriesFartherOnlyWhenItIsPaidFor) {
    SkillStage stage("trudo");
    const auto kick = [&] {
        stage.Leap();
        stage.partner.JumpKickAction();
        const float distance = stage.Steer(stage.partner, Axis::RIGHT, 0.25f);
        // Brings the partner down again before the next kick.
        RunSeconds(2);
        return distance;
    };
    const float paid = kick();
    EXPECT_TRUE(stage.HasPaid());
    // The first kick emptied the gauge, so this second one is the plain kick. The distance of the
    // paid one had to be stored before it.
    EXPECT_NEAR(paid, kick() * stage.partner.Stats()._punchSpeed, 0.01f);
}

TEST(Skills, TheStepOverShrugsOffATackleAndEndsInAFreeDash) {
    SkillStage stage("osvar");
    stage.Give(stage.partner);
    stage.partner.DashOn();
    // From zero, the charge for the contact can be compared exactly.
    stage.rival.DashCount(0);
    stage.TacklePartner();
    EXPECT_EQ(stage.partner.Status(), STEP_OVER);
    EXPECT_EQ(stage.rival.DashCount(), Player::TACKLE_CHARGE) << "the contact pays all the same";

    // Letting the button go ends the step-over. The dash must be running one frame later, with the
    // gauge still spent.
    stage.partner.XButtonClick(false);
    RunFrames(1);
    EXPECT_TRUE(stage.partner.Dash());
    EXPECT_TRUE(stage.HasPaid());
}

TEST(Skills, TheAirDashAndTheLevitationCarryTheBallThroughTheAir) {
    SkillStage stage("vq");
    for (const char* skin : {"vq", "gentleman"}) {
        SCOPED_TRACE(skin);
        stage.partner.SkinID(skin);
        // This follows the change of skin, since each skin has its own cost. The gauge left by the
        // previous turn would not pay.
        stage.partner.DashCount(stage.partner.SkillCost());
        stage.Place(stage.partner, {-10, 0, 0});
        stage.Give(stage.partner);
        stage.Leap();
        stage.partner.ControlMove(Axis::RIGHT);
        stage.partner.DashOn();
        EXPECT_TRUE(stage.HasPaid());

        const float height = stage.partner.Position().y;
        const bool dashes = stage.partner.Skill() == SKILL::AIR_DASH;
        // Both must cover more than 6, the dash in 0.25 seconds, which is over 24 a second, and
        // the levitation in one second. The height must hold meanwhile.
        EXPECT_GT(stage.Steer(stage.partner, Axis::RIGHT, dashes ? 0.25f : 1), 6);
        EXPECT_NEAR(stage.partner.Position().y, height, 0.01f);
        RunSeconds(2.5f);
        EXPECT_TRUE(stage.partner.IsGrounded() && stage.partner.HoldsBall());
    }
}

TEST(Skills, TheBackFlipHangsUntilItsShotOrUntilTheBallIsGone) {
    SkillStage stage("unknown");
    for (const bool shoots : {true, false}) {
        stage.Give(stage.partner);
        stage.Leap();
        stage.partner.Status(JUMP_SHOOT);
        EXPECT_TRUE(stage.HasPaid());
        RunSeconds(1);
        EXPECT_GT(stage.ball.Position().y, 6);

        // Either the partner shoots or the ball is knocked out of the hands. Both have to end the
        // hang, and the partner is down two seconds later.
        shoots ? stage.partner.AcrobaticShoot(0.5f) : stage.ball.AddForce(Axis::RIGHT * 20.0f);
        RunSeconds(1);
        EXPECT_GT(stage.ball.Position().x, 12);
        RunSeconds(1);
        EXPECT_TRUE(stage.partner.IsGrounded());
    }
}

TEST(Skills, TheForcePushShovesNearbyOpponentsAsFarAsTheWall) {
    SkillStage stage("father");
    stage.Place(stage.partner, {0, 0, 12});
    // Both rivals stand 3 away on opposite sides. The outer one is stopped by the wall, the inner
    // one has room for the whole shove.
    stage.Place(stage.rival, {0, 0, 15});
    stage.Place(stage.secondRival, {0, 0, 9});
    stage.Give(stage.partner);
    stage.partner.Shoot(0);
    RunSeconds(0.3f);
    EXPECT_TRUE(stage.HasPaid());
    EXPECT_NEAR(stage.rival.Position().z, Pitch::HALF_WIDTH - Player::RADIUS, 0.1f);
    EXPECT_NEAR(stage.secondRival.Position().z, 9 - stage.partner.Stats()._forceDeceleration, 0.1f);
}

TEST(Skills, TheDodgeEscapesUpwardsButNotThroughTheRoofOfTheNet) {
    SkillStage stage("vasimo");
    stage.TacklePartner();
    EXPECT_TRUE(stage.HasPaid());
    EXPECT_GT(stage.partner.Position().y, 4.9f);
    EXPECT_GT(stage.partner.Invincibility(), 0);

    // Lets the first dodge end before the partner is put inside the goal.
    RunSeconds(2.5f);
    stage.Place(stage.partner, {-32.5f, 0, 0});
    stage.partner.DashCount(stage.partner.SkillCost());
    stage.partner.View()->Call("RPCHit", Target::OWNER, HIT_TYPE::PUNCH, 1.0f, 0.0f, false, false);
    const Vec3 escape = stage.partner.Position();
    // The position is read with no frame in between, so the dodge moves the partner within the
    // call. It must either come out in front of the goal line or keep the head below the roof.
    EXPECT_TRUE(escape.x > -Pitch::HALF_LENGTH || escape.y + Player::HEIGHT <= Pitch::GOAL_HEIGHT);
}

TEST(Skills, TheShieldTurnsAKnockDownIntoAStaggerWhileTheGaugeLasts) {
    SkillStage stage("terminator");
    stage.TacklePartner();
    EXPECT_EQ(stage.partner.Status(), HIT_ATTACK);
    EXPECT_TRUE(stage.HasPaid());
    RunSeconds(2.5f);
    // The gauge was spent on the first tackle and has not regained the price, so this one knocks
    // the partner down.
    stage.TacklePartner();
    EXPECT_EQ(stage.partner.Status(), SLIDING);
}

TEST(Skills, TheBoxersPunchStunsAndTheMaidsDashIsShort) {
    SkillStage stage("dwerl");
    stage.Place(stage.rival, {2, 0, 0});
    stage.partner.Attack(0);
    ASSERT_TRUE(stage.Reaches(stage.rival, HIT_ATTACK));
    EXPECT_EQ(stage.rival.Ani()->GetFloat("Power"), 1);

    stage.human.SkinID("maid");
    stage.Give(stage.human);
    stage.human.DashOn();
    // Read before any frame runs, while the timer still holds its starting value.
    EXPECT_FLOAT_EQ(stage.human.DashTimer(), stage.human.Stats()._dashTime * 0.75f);
}

TEST(Skills, TheChefKicksOffWithAPanAfterHerSideScores) {
    SkillStage stage("gorvina");
    // The opponents' goal comes first, while no pan has been handed out, so an empty hand shows
    // that this restart gave none.
    stage.ScoreAndRestart(TEAM_TYPE::AWAY);
    EXPECT_EQ(stage.partner.Weapon(), nullptr);
    stage.ScoreAndRestart(TEAM_TYPE::HOME);
    ASSERT_NE(stage.partner.Weapon(), nullptr);
    EXPECT_EQ(stage.partner.Weapon()->Data()._name, "frypan");
}

TEST(Skills, ThePitcherThrowsFaster) {
    SkillStage stage("nova");
    const auto secondsToHit = [&] {
        stage.Place(stage.rival, {18, 0, 0});
        Weapon::Create(1001, stage.partner.PlayerID(), {});
        const double start = Time::Now();
        stage.partner.Attack(1);
        // ASSERT_TRUE cannot be used here, because it returns nothing and this lambda returns a
        // number.
        EXPECT_TRUE(stage.Reaches(stage.rival, SLIDING));
        const double seconds = Time::Now() - start;
        // Gives the rival time to get up before the next throw.
        RunSeconds(4);
        return seconds;
    };
    const double pitched = secondsToHit();
    stage.partner.SkinID("brownie");
    // The first time is already stored, so the throw made here is the one in the other skin. The
    // pitcher must be at least 0.1 seconds sooner.
    EXPECT_LT(pitched, secondsToHit() - 0.1);
}

}  // namespace
}  // namespace brimbo
