/*
 * Checks the arithmetic behind shots, falls, ball reach and player stats without playing a match.
 * The shot, fall and reach cases call functions on literal values and start no game. The stats
 * cases read tuning and staff tables, so they begin with a StartedSandbox. Most of their expected
 * values come from those same tables, so a retuned table moves both sides of the comparison
 * together.
 */
#include <gtest/gtest.h>

#include "foundation/profile/user_manager.h"
#include "foundation/tables/data_manager.h"
#include "foundation/tables/skin_data.h"
#include "match/flow/character_spawn.h"
#include "match/player/player_rules.h"
#include "match/player/player_stats.h"
#include "match/tuning.h"
#include "scenario/sandbox.h"

namespace brimbo {
namespace {

// Each band holds its upper end, then its rates for speed, lift and spread. Speed and lift add up
// over the bands: a charge of 0.625 gives 25 + 0.25 * 40 + 0.125 * 20 = 37.5. Spread is the whole
// charge times the rate of its own band, 0.625 * 4 = 2.5.
const ShotBands BANDS{{0.25f, 100, 4, 2}, {0.5f, 40, 8, 3}, {0.75f, 20, 2, 4}, {1, 10, 6, 5}};

TEST(ShotBands, AChargeGathersSpeedAndLiftBandByBand) {
    const struct {
        float charge;
        Shot shot;
    } cases[] = {
        {0, {BALL_POWER::SLOW, 25, 1, 0.5f}},
        {0.25f, {BALL_POWER::SLOW, 25, 1, 0.5f}},
        {0.5f, {BALL_POWER::NORMAL, 35, 3, 1.5f}},
        {0.625f, {BALL_POWER::FAST, 37.5f, 3.25f, 2.5f}},
        // The top band adds its share of the whole charge, so the speed leaps here.
        {0.75f, {BALL_POWER::OVERFLOW, 47.5f, 8, 3.75f}},
        {1, {BALL_POWER::OVERFLOW, 50, 9.5f, 5}},
    };
    for (const auto& [charge, expected] : cases) {
        SCOPED_TRACE(charge);
        const Shot shot = BANDS.ShotOf(charge);
        EXPECT_EQ(shot.power, expected.power);
        EXPECT_FLOAT_EQ(shot.speed, expected.speed);
        EXPECT_FLOAT_EQ(shot.lift, expected.lift);
        EXPECT_FLOAT_EQ(shot.spread, expected.spread);
    }
}

TEST(ShotBands, StrayingChangesNeitherTheSpeedNorTheElevation) {
    // Lift and stray both equal the forward part. Merely adding three equal parts would rise by
    // about 35 degrees, so 45 proves that the stray turns the flat part without lengthening it.
    const Vec3 velocity = ShotVelocity({BALL_POWER::FAST, 30, SHOOT_FORWARD, 0}, SHOOT_FORWARD);
    EXPECT_NEAR(Length(velocity), 30, 1e-4);
    EXPECT_NEAR(Angle(velocity, Flat(velocity)), 45, 1e-3);
    EXPECT_NEAR(velocity.x, velocity.z, 1e-4);
}

TEST(PlayerRules, AFallGoesAwayFromTheBlowOrTowardsIt) {
    // 44 and 316 lie just inside the 45 degrees around the front. With four directions to fall in,
    // the worst miss here is 44 degrees, whose cosine of 0.719 still clears 0.7.
    for (const float bearing : {0.0f, 44.0f, 90.0f, 180.0f, 270.0f, 316.0f}) {
        SCOPED_TRACE(bearing);
        const Vec3 toBlow = Euler(0, bearing, 0) * Axis::FORWARD;
        EXPECT_LT(Dot(FallStep(FallFrom(bearing, false)), toBlow), -0.7f);
        EXPECT_GT(Dot(FallStep(FallFrom(bearing, true)), toBlow), 0.7f);
    }
}

TEST(PlayerRules, TheBallIsInReachUpToHeadHeightAndFartherInATackle) {
    EXPECT_TRUE(ReachesBall({}, {1.9f, 1, 0}, false));
    EXPECT_FALSE(ReachesBall({}, {2, 0.5f, 0}, false));
    EXPECT_TRUE(ReachesBall({}, {2.8f, 0.5f, 0}, true));
    // The ball is about 3.4 away in a straight line, so the reach must be measured flat.
    EXPECT_TRUE(ReachesBall({}, {1.7f, 2.9f, 0}, false));
    EXPECT_FALSE(ReachesBall({}, {0, 3, 0}, true));
    // Height counts from the player's feet: 5 - 4 = 1.
    EXPECT_TRUE(ReachesBall({0, 4, 0}, {0, 5, 0}, false));
}

TEST(PlayerStats, GrowWithTheLevelOnlyWhereTheSkinHasAStat) {
    const StartedSandbox game;
    // Just the fourth stat is set, so at level 5 the shot speed must still sit at its minimum.
    const Skin_Data skin{._stats = {0, 0, 0, 16}};
    const PlayerStats stats = PlayerStats::Of(skin, 5, Staff::NONE);
    EXPECT_FLOAT_EQ(stats._shots._shootMid._speed, Tuning("ShootMid")._speedMin);
    EXPECT_FLOAT_EQ(stats._dashTime, (Tuning("Dash")._timeMin + Tuning("Dash")._timeMax) / 2);
    EXPECT_EQ(stats._maxDashCount, 105);
}

TEST(PlayerStats, TheStaffSpeedsUpAndCoolsDownItsOwnSide) {
    const StartedSandbox game;
    const auto percentAfterFiveLevels = [](STAFF_ATTRIBUTE attribute) {
        // Levels must go up before PlayerStats::Of reads them below.
        for (int level = 0; level < 5; ++level) UserManager::UpStaffLevel(attribute);
        return DataManager::GetStaffAttributeData(attribute)->_upValue * 5;
    };
    const float faster = percentAfterFiveLevels(STAFF_ATTRIBUTE::MOVE_SPEED) / 100;
    const float sooner = percentAfterFiveLevels(STAFF_ATTRIBUTE::PUNCH_COOLTIME) / 100;

    const PlayerStats own = PlayerStats::Of({}, 1, Staff::LOCAL_USERS);
    const PlayerStats other = PlayerStats::Of({}, 1, Staff::NONE);
    EXPECT_FLOAT_EQ(other._defaultSpeed, Tuning("Run")._speed);
    EXPECT_FLOAT_EQ(own._defaultSpeed, other._defaultSpeed * (1 + faster));
    EXPECT_FLOAT_EQ(own._punchCoolTime, other._punchCoolTime * (1 - sooner));
}

TEST(PlayerStats, TheTablesStayWithinTheLevelsThatPeersAccept) {
    const StartedSandbox game;
    int top = 1;
    while (DataManager::GetUpgradeCount(top) >= 0) ++top;
    top += DataManager::GetStaffAttributeData(STAFF_ATTRIBUTE::SKIN_LEVEL)->_maxLevel;
    EXPECT_LE(top, CharacterSpawn::MAX_LEVEL);

    const PlayerStats best = PlayerStats::Of({._stats = {20, 20, 20, 20}}, CharacterSpawn::MAX_LEVEL, Staff::NONE);
    // Braking from the full speed takes speed / deceleration seconds, so this bound keeps a tackle
    // under 7 seconds.
    EXPECT_GT(best._tackleDeceleration, best._tackleSpeed / 7) << "a tackle would outlast the watchdog";
}

}  // namespace
}  // namespace brimbo
