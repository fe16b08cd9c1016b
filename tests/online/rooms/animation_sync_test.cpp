/*
 * Checks that a guest's copy of an animated object takes over bools and floats, and sees a pulse
 * of a single frame although a fifth of the packets is lost.
 */
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "room_fixture.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

TEST_F(RoomTest, ACopyGetsTheParametersAndEveryShortPulseDespiteLoss) {
    Template::Define("Prefab/Dancer", R"({
        "Animator": {"controller": {
            "bools": ["Jump", "Shoot"], "floats": ["Speed"], "triggers": ["Wave"],
            "clips": {"idle": {"length": 1, "keys": [[0]]}}}},
        "AnimationSync": {},
        "NetworkObject": {"spawnable": true, "observed": ["AnimationSync"]}})");
    Meet({.delay = 0.075f, .jitter = 0.05f, .loss = 0.2f});
    NetworkObject& view = host.Spawn("Prefab/Dancer");
    Animator& original = *view.Object().Get<Animator>();
    original.SetBool("Jump", true);
    original.SetFloat("Speed", 144.5f);
    Settle();
    Animator& copy = *guest.CopyOf(view)->Object().Get<Animator>();
    EXPECT_TRUE(copy.GetBool("Jump"));
    EXPECT_EQ(copy.GetFloat("Speed"), 144.5f);

    // Thirty rounds give the loss many chances to hit the packets that carry a pulse.
    for (int round = 0; round < 30; ++round) {
        original.SetBool("Shoot", true);
        original.SetTrigger("Wave");
        RunFrames(1);
        original.SetBool("Shoot", false);
        // Wave is a trigger, yet it is read and cleared as a bool. No state consumes it here, so
        // both sides clear it by hand.
        original.SetBool("Wave", false);
        ASSERT_TRUE(RunUntil([&] { return copy.GetBool("Shoot") && copy.GetBool("Wave"); }, 1)) << round;
        copy.SetBool("Wave", false);  // as the state that it starts would
        Settle();
        // A pulse must also end, and must not be played twice: after the wait neither flag may
        // have come back.
        ASSERT_FALSE(copy.GetBool("Shoot") || copy.GetBool("Wave")) << round;
    }
}

}  // namespace
}  // namespace brimbo
