/*
 * Follows the camera through a jump, a rival's celebration and its end, measuring it after each
 * wait against the player it should then be showing.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "match/flow/object_manager.h"
#include "scenario/frames.h"
#include "support/staged_match.h"

namespace brimbo {
namespace {

void ExpectView(const Player& target, Vec3 offset, float pitch) {
    const SceneObject& camera = Camera::Main()->Object();
    // The offset is added to the flattened position, so the target's height, as in the jump below,
    // does not move the expected view.
    EXPECT_LT(Distance(camera.Position(), Flat(target.Position()) + offset), 0.05f);
    EXPECT_LT(Angle(camera.Rotation(), Euler(pitch, 0, 0)), 0.2f);
}

TEST(CameraMove, FollowsTheHumanAndSwingsDownToAScorerAndBack) {
    const StagedMatch match;
    StagedMatch::Place(match.human, {5, 0, 8});
    match.human.JumpAction();
    RunSeconds(0.5f);
    ExpectView(match.human, {0, 14, -14}, 45);

    ObjectManager::CelebrationEventStart(match.rival.PlayerID());
    RunSeconds(4);
    ExpectView(match.rival, {0, 1.8f, -6.45f}, -3);

    ObjectManager::CelebrationEventEnd();
    RunSeconds(11);
    ExpectView(match.human, {0, 14, -14}, 45);
}

}  // namespace
}  // namespace brimbo
