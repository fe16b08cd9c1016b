/*
 * Checks how PositionSync moves a guest's copy after the host's original: even pace, teleports,
 * suspension and change of owner. Start puts one instance on each client under the same scene id.
 * The tests then move the original frame by frame and measure the copy, which trails behind by the
 * network's delay, so exact poses are compared only after the original has rested.
 */
#include "online/rooms/position_sync.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "room_fixture.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

constexpr float RUN_SPEED = 12;
// The distance run in one frame, the unit for the limits on steps below.
constexpr float RUN_STEP = RUN_SPEED * Time::STEP;

class PositionSyncTest : public RoomTest {
protected:
    /// One object of the scene on each client, the host's being the original.
    void Start(NetworkConditions conditions, std::string_view body = "") {
        Meet(conditions);
        // `body` is put in front of "PositionSync", so unless it is empty it must end with a
        // comma.
        Template::Define("Prefab/Mover", fmt::format(R"({{{} "PositionSync": {{"rotation": true}},
            "NetworkObject": {{"sceneId": 1, "observed": ["PositionSync"]}}}})",
                                                     body));
        hosts = &host.Place("Prefab/Mover").Object();
        guests = &guest.Place("Prefab/Mover").Object();
        Settle();
    }

    /// Runs a frame and says how far `object` went in it.
    static Vec3 StepOf(const SceneObject& object) {
        const Vec3 before = object.Position();
        RunFrames(1);
        return object.Position() - before;
    }

    Ref<SceneObject> hosts;
    Ref<SceneObject> guests;
};

TEST_F(PositionSyncTest, ACopyRunsAtAnEvenPaceOverAPoorNetworkAndEndsInTheSamePose) {
    Start(POOR_NETWORK);
    constexpr float RADIUS = 10;
    for (int frame = 0; frame < 1800; ++frame) {
        // Distance run divided by radius is the angle in radians, so the original runs round a
        // circle of radius 10 and both position and rotation keep changing.
        hosts->Rotation(Euler(0, static_cast<float>(frame) * RUN_STEP / RADIUS * RAD_TO_DEG, 0));
        hosts->Position(hosts->Position() + hosts->Forward() * RUN_STEP);
        const float step = Length(StepOf(*guests));
        if (frame < 60) continue;
        // Each step may be anything from standing still to double pace. The first 60 frames are
        // exempt, as the copy has yet to get going.
        ASSERT_NEAR(step, RUN_STEP, RUN_STEP) << frame;
        // The copy may trail by 0.4 s of running, 12 * 0.4 = 4.8 units.
        ASSERT_LT(Distance(guests->Position(), hosts->Position()), 0.4f * RUN_SPEED) << frame;
    }
    Settle();
    EXPECT_LT(Distance(guests->Position(), hosts->Position()), 0.01f);
    EXPECT_LT(Angle(guests->Rotation(), hosts->Rotation()), 0.5f);
}

TEST_F(PositionSyncTest, ACopySnapsAcrossATeleportEvenIfItsStateIsLost) {
    Start({.delay = 0.05f, .loss = 0.2f});
    for (int round = 0; round < 20; ++round) {
        hosts->Position({round % 2 == 0 ? 8 : 0, 0, 0});
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            // Any value between 0 and 8 would mean that the copy glided across the gap.
            ASSERT_TRUE(guests->Position().x == 0 || guests->Position().x == 8) << guests->Position().x;
        }
        EXPECT_EQ(guests->Position(), hosts->Position());
    }
}

TEST_F(PositionSyncTest, ASuspendedCopyIsLeftAlone) {
    Start({});
    guests->Get<PositionSync>()->Suspended(true);
    hosts->Position({2, 0, 0});
    Settle();
    EXPECT_EQ(guests->Position().x, 0);
    guests->Get<PositionSync>()->Suspended(false);
    Settle();
    EXPECT_NEAR(guests->Position().x, 2, 0.01f);
}

TEST_F(PositionSyncTest, ARollingBallDoesNotJumpOnEitherSideWhenItChangesHands) {
    // The two balls share one physical world here, so they must be told to pass through each other.
    Start(POOR_NETWORK, R"("RigidBody": {"gravityScale": 0}, "SphereCollider": {"meets": []},)");
    hosts->Get<RigidBody>()->Velocity({RUN_SPEED, 0, 0});
    guests->Get<RigidBody>()->Velocity({0, 0, 50});  // a copy's own physics counts for nothing
    RunSeconds(2);

    // Ownership goes to the guest, back to the host and to the guest again, so both sides take
    // over and hand over.
    for (SceneObject* taker : {guests.Get(), hosts.Get(), guests.Get()}) {
        taker->Get<NetworkObject>()->RequestOwnership();
        for (int frame = 0; frame < 90; ++frame) {
            const Vec3 before = hosts->Position();
            // StepOf runs the frame, so the host's position is taken before it and both balls are
            // measured over the same frame.
            ASSERT_LT(Length(StepOf(*guests)), 3 * RUN_STEP) << frame;
            ASSERT_LT(Distance(before, hosts->Position()), 3 * RUN_STEP) << frame;
        }
        EXPECT_TRUE(taker->Get<NetworkObject>()->IsMine());
        // The new owner must roll on at the speed of the original. The z check shows that the
        // copy's sideways 50 never took hold.
        EXPECT_NEAR(taker->Get<RigidBody>()->Velocity().x, RUN_SPEED, 0.5f);
        EXPECT_NEAR(taker->Position().z, 0, 0.01f);
    }
}

}  // namespace
}  // namespace brimbo
