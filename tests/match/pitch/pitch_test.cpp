/*
 * Checks the pitch against the rules that other code builds on: walls against the confining
 * function, the grid of regions, the test for a free lane, and the keepers. The first three
 * compare positions with results directly. The keeper case builds a goal from a template for each
 * device and plays it against a holder and a player of the keeper's own side.
 */
#include "match/pitch/pitch.h"

#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "match/flow/object_manager.h"
#include "match/pitch/goal.h"
#include "match/pitch/keeper.h"
#include "match/pitch/markers.h"
#include "scenario/frames.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

using enum PLAYER_STATUS;

class OnThePitch : public testing::Test, protected StagedMatch {};

TEST_F(OnThePitch, TheWallsStandWhereConfineExpectsThem) {
    for (Goal* goal : ObjectManager::GetGoalList()) goal->StopKeeper();
    const std::pair<Vec3, Vec3> rays[] = {
        {{0, 0, 0}, Axis::FORWARD}, {{5, 19, 0}, -Axis::FORWARD}, {{0, 0, 10}, Axis::RIGHT}, {{0, 6, 0}, -Axis::RIGHT},
        {{0, 0, 3}, Axis::RIGHT},   {{-32, 1, 2}, Axis::FORWARD}, {{32, 1, 2}, Axis::UP},    {{0, 0, -3}, -Axis::RIGHT},
    };
    for (const auto& [origin, direction] : rays) {
        const std::optional<Vec3> wall = Pitch::FindBarrier(origin, direction * 50.0f);
        ASSERT_TRUE(wall);
        // A point 0.3 beyond the wall must come back onto it. This ties the walls in the scene to
        // the numbers in Confine, so neither can be moved alone.
        EXPECT_LT(Distance(Pitch::Confine(*wall + direction * 0.3f, 0, 0), *wall), 0.01f);
    }
}

TEST_F(OnThePitch, TheGridHasEveryCellAndClampsAtItsEdges) {
    ASSERT_EQ(ObjectManager::GetMoveRegions().size(), 45U);
    for (MoveRegion* cell : ObjectManager::GetMoveRegions()) {
        EXPECT_EQ(ObjectManager::GetMoveRegion(cell->Height(), cell->Width()), cell);
        // The point is off the middle by 3 both ways and 5 up, so the lookup must cover the area
        // of a cell and ignore height.
        EXPECT_EQ(Util::GetPlayRegion(cell->Position() + Vec3(3, 5, -3)), cell);
    }
    // Both indexes lie outside the grid and must lead to the nearest corner cell.
    const Vec3 corner = ObjectManager::GetMoveRegion(REGION_HEIGHT{7}, REGION_WIDTH{-3})->Position();
    EXPECT_TRUE(corner.x < -20 && corner.z < -10);
}

TEST_F(OnThePitch, ALaneIsBlockedByAnybodyElseInsideItsConeAndShortOfItsEnd) {
    const struct {
        Vec3 bystander;
        // The angle is that of the whole cone, 15 degrees to either side. A bystander at (5, 1) is
        // 11 degrees off the lane and blocks it; at (5, 2) it is 22 degrees off and does not.
        bool free;
    } cases[] = {{{5, 0, 1}, false}, {{5, 0, 2}, true}, {{10, 0, 0}, false}, {{10.5f, 0, 0}, true}, {{-2, 0, 0}, true}};
    // The partner stands in the lane itself but is the one asking, so it must not count as an
    // obstacle.
    Place(partner, {1, 0, 0});
    for (const auto& [bystander, free] : cases) {
        Place(human, bystander);
        EXPECT_EQ(Util::AngleAvailable(partner, {}, {10, 0, 0}, 30), free) << bystander.x << ", " << bystander.z;
    }
}

TEST_F(OnThePitch, EveryKindOfKeeperTakesTheBallOffAnAttackerAndSparesItsOwnSide) {
    const struct {
        std::string device;
        PLAYER_STATUS status;
        float carry;  // how far it sends its victim, at least
    } kinds[] = {{"punch", SLIDING, 10},   {"long_punch", SLIDING, 10}, {"swatter", IDLE, 0.5f},
                 {"ice_punch", IDLE, 0},   {"uppercut", SLIDING, 5},    {"shutter", IDLE, 0},
                 {"frypan", HIT_ATTACK, 0}};
    for (const auto& [device, status, carry] : kinds) {
        SCOPED_TRACE(device);
        const std::string text = R"({"extends": "Prefab/Match/Goal", "position": [10, 0, 0], "rotation": [0, -90, 0],
                                     "with": {"team": "away", "device": ")" +
                                 device + R"("}})";
        SceneObject& end = Template::Define("Test/" + device, text).Instantiate();
        Place(partner, {6.8f, 0, 0.75f}, Axis::FORWARD);
        Place(rival, {6.8f, 0, -0.75f});
        Give(partner);
        // Leaves the partner invincible, as after getting up, so the loss of the ball is tested
        // under the hardest condition.
        partner.SlidingRelease();
        end.Get<Goal>()->StartKeeper();
        // Keeps the keeper from wandering off, so that both players stay within its reach.
        end.Get<Goal>()->MoveAni()->Stop();

        ASSERT_TRUE(RunUntil([this] { return !partner.HoldsBall(); }, 2)) << "not even invincibility helps";
        // IDLE in the table means that no status is demanded, not that the victim must be idle.
        if (status != IDLE) {
            EXPECT_EQ(partner.Status(), status);
        }
        RunSeconds(0.5f);
        // The victim starts at x = 6.8 and is driven towards smaller x, so the difference is the
        // distance it was sent.
        EXPECT_GE(6.8f - partner.Position().x, carry - 0.01f);
        EXPECT_EQ(partner.Position().y > 1, device == "uppercut");
        EXPECT_EQ(rival.Status(), IDLE);
        end.Destroy();
        // Ball and players must recover before the next device, or its victim would start in the
        // state this one left.
        ball.FindResetPosition();
        RunSeconds(2);
    }
}

}  // namespace
}  // namespace brimbo
