/*
 * Puts two opponents within arm's reach and checks what punches, tackles, kicks, shots and buffs
 * do to them. A case starts an action, waits until the victim reaches a status, and then looks at
 * position, gauge or ball. Because a status holds for a limited time, the order of waits and
 * checks matters, and several cases move the players back before the next blow.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "foundation/tables/data_manager.h"
#include "match/items/weapon.h"
#include "match/pitch/pitch.h"
#include "match/tuning.h"
#include "scenario/frames.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

using enum PLAYER_STATUS;

/// The partner faces the rival, who stands right against it and looks the same way.
class Combat : public testing::Test, protected StagedMatch {
protected:
    Combat() {
        Place(partner, {0, 0, 0});
        Place(rival, {1.5f, 0, 0});
        // An empty gauge lets the charge earned by a hit be read off directly.
        partner.DashCount(0);
        RunFrames(1);
    }

    // Goes out as a call to everyone, the way a buff is announced in a match, so the enum travels
    // as an int.
    void PickUp(BUFF_TYPE buff) { partner.View()->Call("PickUpBuff", Target::ALL, static_cast<int>(buff)); }
};

TEST_F(Combat, APunchStaggersItsVictimAndPaysOnce) {
    Give(rival);
    partner.Attack(0);
    ASSERT_TRUE(Reaches(rival, HIT_ATTACK));
    // The victim was looking along +x, away from the attacker, so -1 means it has turned right
    // round.
    EXPECT_LT(rival.Object().Forward().x, -0.99f) << "the victim turns to the attacker";
    EXPECT_TRUE(ball.IsFree());

    ASSERT_TRUE(Reaches(rival, IDLE));
    EXPECT_GT(ball.Position().x, 3) << "the ball rolls on the way its holder was facing";
    // A tolerance of one point, because the gauge also refills by itself while the victim
    // recovers.
    EXPECT_NEAR(partner.DashCount(), Player::PUNCH_CHARGE, 1);
}

TEST_F(Combat, ATackleFellsItsVictimWhoGetsUpInvincible) {
    partner.Tackle();
    ASSERT_TRUE(Reaches(rival, SLIDING));
    EXPECT_EQ(rival.SlidingPos(), FALL::BACKWARD) << "towards the tackler";
    EXPECT_EQ(partner.DashCount(), Player::TACKLE_CHARGE);
    EXPECT_EQ(Steer(rival, Axis::FORWARD, 1), 0);

    ASSERT_TRUE(Reaches(rival, IDLE));
    EXPECT_GT(partner.Position().x, 3) << "a tackle slides on over its victim";
    // The tackle has carried the partner past its victim, so it is put back behind it for the
    // punch.
    Place(partner, rival.Position() - Axis::RIGHT * 1.5f);
    partner.Attack(0);
    // The wait of 0.7 seconds has to stay within the time of invincibility; the full period is
    // waited out below before the same punch must land.
    EXPECT_FALSE(Reaches(rival, HIT_ATTACK, 0.7f));

    RunSeconds(EtcValue("invincibility"));
    partner.Attack(0);
    EXPECT_TRUE(Reaches(rival, HIT_ATTACK));
}

TEST_F(Combat, AJumpKickFellsEvenATeammate) {
    Place(rival, {10, 0, 0});
    Place(human, {1.5f, 0, 0});
    partner.JumpAction();
    // A few frames in the air first, since the kick belongs to a jump.
    RunFrames(6);
    partner.JumpKickAction();
    EXPECT_TRUE(Reaches(human, SLIDING));
}

TEST_F(Combat, WhoeverIsKnockedOutOfTheAirKicksNobody) {
    partner.JumpAction();
    RunFrames(6);
    partner.Status(SLIDING);
    partner.JumpKickAction();
    EXPECT_FALSE(Reaches(rival, SLIDING, 1));
}

TEST_F(Combat, NothingInterruptsATackleButARefusedTackleCancelsAPunch) {
    Place(rival, {0, 0, 10});
    partner.Tackle();
    partner.Status(SLIDING);
    // Assigning a status is refused during a tackle, even a fall.
    EXPECT_EQ(partner.Status(), TACKLE);

    rival.Attack(0);
    rival.Tackle();
    // The refused tackle leaves the status at ATTACK but clears the stop that goes with the punch,
    // and starts no tackle timer.
    EXPECT_EQ(rival.Status(), ATTACK);
    EXPECT_FALSE(rival.StopStatus());
    EXPECT_LE(rival.TackleTimer(), 0);
}

TEST_F(Combat, AShotHurtsByItsBandEvenAtPointBlankRange) {
    const struct {
        float charge;
        float distance;
        // A charge of 0.1 does nothing, 0.4 staggers and 0.7 fells. The last case repeats 0.7 from
        // 2.2 units, where the ball has hardly any way to travel before it hits.
        PLAYER_STATUS outcome;
    } cases[] = {{0.1f, 5, IDLE}, {0.4f, 5, HIT_ATTACK}, {0.7f, 5, SLIDING}, {0.7f, 2.2f, SLIDING}};
    for (const auto& [charge, distance, outcome] : cases) {
        SCOPED_TRACE(testing::Message() << charge << " at " << distance);
        Place(partner, {0, 0, 0});
        Place(rival, {distance, 0, 0});
        Give(partner);
        RunFrames(2);
        partner.Shoot(charge);
        RunSeconds(0.35f);
        EXPECT_EQ(rival.Status(), outcome);
        EXPECT_EQ(partner.Status(), SHOOT) << "nobody is hit by their own shot";
        // The ball goes far off so that nobody picks it up while both players recover.
        ball.Object().Position({-20, 1, -15});
        RunSeconds(4);
    }
}

TEST_F(Combat, AThrowWhoseWeaponHasGoneOnlyGivesControlBack) {
    Weapon::Create(1001, partner.PlayerID(), {});
    partner.Attack(1);
    RunFrames(3);
    EXPECT_FALSE(partner.Control());
    // The weapon disappears after the wind-up has taken control away and before it is released.
    // Control must come back all the same, or the partner would be stuck.
    partner.Weapon()->Discard();
    EXPECT_TRUE(RunUntil([this] { return partner.Control(); }, 0.5f));
    EXPECT_FALSE(Reaches(rival, SLIDING, 1));
}

TEST_F(Combat, NoKnockDownOrFlightLeavesThePitch) {
    for (const Vec3& spot : {Vec3(0, 0, 16.3f), Vec3(29.3f, 0, -16.3f), Vec3(0, 0, 5)}) {
        // Facing the middle and falling backward sends the victim at the nearest side wall, be it
        // 0.2 units away or more than ten.
        Place(rival, spot, -spot);
        rival.View()->Call("JumpKickHit", Target::ALL, true, FALL::BACKWARD);
        ASSERT_TRUE(Reaches(rival, IDLE, 3));
        EXPECT_NEAR(std::abs(rival.Position().z), Pitch::HALF_WIDTH - Player::RADIUS, 0.5f) << "it flies to the wall";
        EXPECT_LE(std::abs(rival.Position().x), Pitch::HALF_LENGTH - Player::RADIUS + 0.01f);
        EXPECT_GT(rival.Invincibility(), 0);
    }
}

TEST_F(Combat, BuffsWorkUntilTheirTimeIsUpAndRestartWhenTakenAgain) {
    const Item_Data& boots = *DataManager::GetItemDataByID(static_cast<int>(BUFF_TYPE::SPEED_UP));
    const float plain = Steer(partner, Axis::FORWARD, 0.25f);
    PickUp(BUFF_TYPE::SPEED_UP);
    RunSeconds(boots._time - 1);
    // Taken again one second before the end. With a time of 10, say, the buff is taken at 0 and at
    // 9 and measured at 18: the first would have ended at 10, the second lasts until 19.
    PickUp(BUFF_TYPE::SPEED_UP);
    RunSeconds(boots._time - 1);
    EXPECT_NEAR(Steer(partner, Axis::FORWARD, 0.25f), plain * boots._power, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(Steer(partner, Axis::FORWARD, 0.25f), plain, 0.01f);

    PickUp(BUFF_TYPE::POWER_PUNCH);
    Place(partner, {0, 0, 0});
    partner.Attack(0);
    ASSERT_TRUE(Reaches(rival, HIT_ATTACK));
    EXPECT_EQ(rival.Ani()->GetFloat("Power"), 1);

    PickUp(BUFF_TYPE::POWER_SHOOT);
    partner.Shoot(0.5f);
    EXPECT_GT(Length(partner.ShootDir()), partner.ShootPower() * 1.1f);
}

}  // namespace
}  // namespace brimbo
