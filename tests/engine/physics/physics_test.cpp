/*
 * Checks collisions, triggers, kinematic bodies, character movement and ray casts in one small
 * walled yard that is built anew for each test. Tests move its ball and characters through Kick,
 * Walk or direct placement, and step the world. A Recorder added to an object then logs the
 * callbacks it received, and the tests compare that log or the final positions. Events arrive
 * during a step, so a test has to step before it reads the log.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "base/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what physics tells its object: "+name" for an entry, "-name" for an exit, "!name" for a contact.
struct Recorder : Component, TriggerListener, ContactListener, ControllerListener {
    void OnTriggerEnter(Collider& other) override { events.push_back("+" + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("-" + other.Object().Name()); }
    void OnContact(const Contact& contact) override {
        events.push_back("!" + contact.other.Object().Name());
        speed = contact.speed;
    }
    // Walls and the ground have no body and are ignored. A body is sent off at speed 5 in the
    // direction the character was moving.
    void OnControllerHit(const ControllerHit& hit) override {
        if (RigidBody* body = hit.other.Body()) body->Velocity(hit.moveDirection * 5.0f);
    }
    // Empties the log as it returns it, so the next check sees only newer events.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    float speed = 0;
};

// A yard from -10 to 10 with paper-thin walls, and a paper-thin trigger across it at x = 5.
constexpr std::string_view YARD = R"({"children": {
    "Ground": {"position": [0, -1, 0], "BoxCollider": {"size": [80, 2, 80]}},
    "Wall${i}": {"each": [0, 90, 180, 270], "rotation": [0, "$it", 0], "layer": "UI",
                 "BoxCollider": {"size": [24, 200, 0.1], "center": [0, 0, 10.05]}},
    "Gate": {"position": [5, 2.1, 0], "BoxCollider": {"size": [0.05, 4, 4], "trigger": true}},
    "Ball": {"position": [0, 0.5, -6], "RigidBody": {}, "SphereCollider": {"bounce": 0.6, "friction": 0.4}},
    "Ann": {"position": [-5, 0, 0], "CharacterController": {}, "children": {
        "Fist": {"active": false, "position": [1, 2, 0], "SphereCollider": {"radius": 1, "trigger": true}}}},
    "Bob": {"position": [-5, 0, 5], "CharacterController": {}}}})";

class Yard : public testing::Test {
protected:
    SceneObject& Find(std::string_view name) { return *_yard.Find(name); }
    // Gravity is a separate move made first, a constant 9.8 per second that does not build up. A
    // step is 1/60 s, so a velocity of 12 covers 0.2 per frame.
    void Walk(Vec3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            _ann.Move(Vec3(0, -9.8f, 0) * Time::STEP);
            _ann.Move(velocity * Time::STEP);
            World::Step();
        }
    }
    // Spin is cleared along with position and velocity, so nothing of the previous shot carries
    // over into the next.
    void Kick(Vec3 from, Vec3 velocity) {
        _ball.Object().Position(from);
        _ball.Velocity(velocity);
        _ball.AngularVelocity({});
    }

    // Members are initialised in this order, and the two below look themselves up in the yard, so
    // it must stay first.
    SceneObject& _yard = Template::Define("Yard", YARD).Instantiate();
    RigidBody& _ball = *Find("Ball").Get<RigidBody>();
    CharacterController& _ann = *Find("Ann").Get<CharacterController>();
};

TEST_F(Yard, AFastBallAlwaysEntersAThinTriggerAndComesBackFromAThinWall) {
    Recorder& gate = Find("Gate").Add<Recorder>();
    for (int shot = 0; shot < 200; ++shot) {
        const float speed = Random::Range(30.0f, 150.0f);
        // At 150 the ball covers 2.5 per step, far more than the 0.05 of the gate or the 0.1 of
        // the wall, so checking overlaps at the end of each step would miss both. It starts at x =
        // 3 at most, clear of the gate at 5.
        Kick({Random::Range(0.0f, 3.0f), 3, 0}, {speed, 0, 0});
        ASSERT_TRUE(RunUntil([&] { return _ball.Velocity().x < 0; }, 1)) << speed;
        // The ball's bounce is 0.6, so a shot at 100 should come back at about 60.
        EXPECT_NEAR(_ball.Velocity().x, -0.6f * speed, 1.1f);
        ASSERT_THAT(gate.Take(), ElementsAre("+Ball", "-Ball")) << speed;
    }
}

TEST_F(Yard, NoShotLeavesTheYard) {
    for (int shot = 0; shot < 300; ++shot) {
        const Vec3 aim(Random::Range(-1.0f, 1.0f), Random::Range(-0.3f, 0.2f), Random::Range(-1.0f, 1.0f));
        // The aim is normalised so that each shot flies at 90, or 1.5 per step. The walls are 24
        // long and overlap at the corners, which leaves no gap to slip through.
        Kick({0, 1, 0}, Normalized(aim) * 90.0f);
        RunSeconds(1);
        const Vec3 at = _ball.Object().Position();
        ASSERT_TRUE(std::abs(at.x) < 10 && std::abs(at.z) < 10 && at.y > 0) << "shot " << shot;
    }
}

TEST_F(Yard, ADroppedBallReportsEachBounceAndComesToRest) {
    Recorder& ball = Find("Ball").Add<Recorder>();
    // The radius is 0.5, so the ball falls 5.1 and lands at the square root of 2 * 9.8 * 5.1,
    // about 10. With bounce 0.6 the hops die out roughly 3 seconds after landing, well within the
    // 6 allowed.
    Kick({0, 5.6f, -6}, {});
    ASSERT_TRUE(RunUntil([&] { return !ball.events.empty(); }));
    EXPECT_NEAR(ball.speed, 10, 0.3);
    RunSeconds(6);
    EXPECT_THAT(ball.Take(), testing::AllOf(testing::Each("!Ground"), testing::SizeIs(testing::Gt(2))));
    RunSeconds(1);
    // Resting on the ground must not count as a stream of contacts.
    EXPECT_THAT(ball.events, IsEmpty());
    EXPECT_NEAR(_ball.Object().Position().y, 0.5f, 0.02f);
}

TEST_F(Yard, AKinematicBodyForgetsItsVelocityAndTakesNoImpulse) {
    Kick({0, 5, -6}, {9, 0, 0});
    RunFrames(1);
    _ball.Kinematic(true);
    _ball.AddImpulse({0, 0, 9});
    const Vec3 held = _ball.Object().Position();
    RunFrames(10);
    EXPECT_EQ(_ball.Object().Position(), held);

    _ball.Kinematic(false);
    RunFrames(10);
    // Neither the old x velocity of 9 nor the impulse along z may come back once the body is free
    // again, so it falls straight down.
    EXPECT_EQ(Flat(_ball.Object().Position()), Flat(held));
    EXPECT_LT(_ball.Object().Position().y, held.y);
}

TEST_F(Yard, TriggersTellBothPartiesInTheStepAndExitAfterATeleportOrADisable) {
    Recorder& gate = Find("Gate").Add<Recorder>();
    Recorder& ann = Find("Ann").Add<Recorder>();
    // The log must still be empty before the step: moving or disabling an object reports nothing
    // by itself.
    const auto afterStep = [&] {
        EXPECT_THAT(gate.events, IsEmpty());
        World::Step();
        return gate.Take();
    };

    Find("Ann").Position({5, 0, 0});
    EXPECT_THAT(afterStep(), ElementsAre("+Ann"));
    Find("Ann").Position({8, 0, 0});
    EXPECT_THAT(afterStep(), ElementsAre("-Ann"));
    Find("Ann").Position({2, 0, 0});
    EXPECT_THAT(afterStep(), IsEmpty()) << "a teleport touches nothing on the way";
    Find("Ann").Position({5, 0, 0});
    EXPECT_THAT(afterStep(), ElementsAre("+Ann"));
    _ann.Enabled(false);
    EXPECT_THAT(afterStep(), ElementsAre("-Ann"));
    // Ann's log was left alone until now and has to mirror the gate's whole history.
    EXPECT_THAT(ann.Take(), ElementsAre("+Gate", "-Gate", "+Gate", "-Gate"));
}

TEST_F(Yard, ARearmedTriggerFindsItsNeighbourAfreshButNeverItsOwner) {
    Recorder& fist = Find("Fist").Add<Recorder>();
    Find("Bob").Position({-3.2f, 0, 0});
    // The fist starts inactive, so the first round only enters. In the second round, switching it
    // off and on yields an exit and a new entry, although Bob never moved. Ann, its parent, must
    // not appear.
    for (int punch = 0; punch < 2; ++punch) {
        Find("Fist").SetActive(false);
        Find("Fist").SetActive(true);
        RunFrames(3);
    }
    EXPECT_THAT(fist.Take(), ElementsAre("+Bob", "-Bob", "+Bob"));
    Find("Bob").Destroy();
    RunFrames(2);
    // A destroyed neighbour leaves without an exit event.
    EXPECT_THAT(fist.Take(), IsEmpty());
}

TEST_F(Yard, ACharacterLandsStandsPerfectlyStillAndStaysGroundedWhileWalking) {
    Find("Ann").Position({-7.3f, 4, -2.1f});
    // Five frames fall about 0.8 from a height of 4, so the character is still in the air. The
    // next 60 would cover 9.8 and are enough to land.
    Walk({}, 5);
    EXPECT_FALSE(_ann.IsGrounded());
    Walk({}, 60);
    const Vec3 rest = Find("Ann").Position();
    EXPECT_THAT(rest.y, testing::AllOf(testing::Ge(0), testing::Le(0.1f)));
    Walk({}, 60);
    // The comparison is exact, so even a tiny jitter while standing fails.
    EXPECT_EQ(Find("Ann").Position(), rest);

    Walk({12, 0, 0}, 10);
    EXPECT_TRUE(_ann.IsGrounded());
    EXPECT_TRUE(Distance(Find("Ann").Position(), rest + Vec3(2, 0, 0)) < 1e-3f);
    _ann.Move({0, 0.05f, 0});
    EXPECT_FALSE(_ann.IsGrounded());
}

TEST_F(Yard, ACharacterSlidesAlongAWallIntoTheCornerAndLeavesAWallItWasPutInto) {
    Walk({-60, 0, -20}, 60);
    // A character's radius is 0.7, which puts its centre at 9.3 when it touches a wall whose inner
    // face is at 10.
    EXPECT_LT(Distance(Find("Ann").Position(), {-9.3f, 0, -9.3f}), 0.05f);
    Find("Ann").Position({-9.9f, 0, 0});
    Walk({}, 1);
    EXPECT_LT(Distance(Find("Ann").Position(), {-9.3f, 0, 0}), 0.05f);
}

TEST_F(Yard, CharactersBlockEachOtherUnlessDisabledAndNobodyRestsOnAHead) {
    Walk({0, 0, 12}, 60);
    // Bob stands at z = 5, and two radii of 0.7 keep the centres 1.4 apart.
    EXPECT_NEAR(Find("Ann").Position().z, 3.6f, 0.05f);

    Find("Ann").Position({-5.1f, 4, 5});
    Walk({}, 90);
    EXPECT_LT(Find("Ann").Position().y, 0.1f);

    Find("Ann").Position(Find("Bob").Position());
    Walk({}, 30);
    EXPECT_GT(Distance(Find("Ann").Position(), Find("Bob").Position()), 1.39f);

    Find("Bob").Get<CharacterController>()->Enabled(false);
    Find("Bob").Get<CharacterController>()->Move({1, 0, 0});
    // Still the exact starting place: a disabled controller ignores Move, and the earlier overlap
    // shifted Ann, not Bob.
    EXPECT_EQ(Find("Bob").Position(), Vec3(-5, 0, 5));
    Find("Ann").Position({-5, 0, 0});
    Walk({0, 0, 12}, 40);
    // 40 frames at 12 per second make 8, straight through the spot where Bob stands.
    EXPECT_NEAR(Find("Ann").Position().z, 8, 0.01f);
}

TEST_F(Yard, ACharacterHearsOfTheBodyItWalksInto) {
    Find("Ann").Add<Recorder>();
    Find("Ann").Position({0, 0, -3});
    Walk({0, 0, -12}, 12);
    EXPECT_LT(_ball.Velocity().z, -3);
}

// As when a character lets go of a ball at its feet while another stands over it.
TEST_F(Yard, ABallLetGoUnderACharacterIsPushedAsideAndNeverThroughTheGround) {
    Collider& sphere = *Find("Ball").Get<Collider>();
    const Vec3 ann = Find("Ann").Position();
    for (const float gap : {0.0f, 0.1f, 0.3f}) {
        for (const float kick : {0.0f, 20.0f}) {
            sphere.Enabled(false);
            _ball.Kinematic(true);
            _ball.Object().Position(ann + Vec3(gap, 0.52f, 0));
            RunFrames(1);
            // The collider comes back while the ball already overlaps Ann, so physics has to
            // resolve a deep overlap. With gap 0 their centres are in line and give no sideways
            // direction, and the kick along -x drives the ball back across her.
            sphere.Enabled(true);
            _ball.Kinematic(false);
            _ball.AddImpulse({-kick, 0, 0});
            for (int frame = 0; frame < 30; ++frame) {
                RunFrames(1);
                ASSERT_GT(_ball.Object().Position().y, 0.45f) << gap << " " << kick << " " << frame;
            }
            // The two radii add up to 1.2, so this means the ball has got out from under her, with
            // a little tolerance.
            EXPECT_GT(Length(Flat(_ball.Object().Position() - ann)), 1.15f) << gap << " " << kick;
        }
    }
}

TEST_F(Yard, RaysSeeSolidsByLayerWhereTheyAreNowButNotTheOneTheyStartIn) {
    // The rays start inside Ann, who must not be hit. Directions need not be unit length: {0, 0,
    // 3} still reports 4.30, which is 5 minus Bob's radius of 0.7.
    const auto firstAlong = [](Vec3 direction, float length, LayerMask layers = {}) {
        const auto hit = Physics::Raycast({-5, 1, 0}, direction, length, layers);
        return hit ? fmt::format("{} {:.2f}", hit->collider->Object().Name(), hit->distance) : "nothing";
    };
    EXPECT_EQ(firstAlong({0, 0, 3}, 30), "Bob 4.30");
    EXPECT_EQ(firstAlong({0, 0, 3}, 4.2f), "nothing");
    EXPECT_EQ(firstAlong({0, 0, 3}, 30, LayerMask::Of({"UI"})), "Wall0 10.00");
    // This ray crosses the gate at x = 5 and goes on to the wall, since triggers do not stop rays.
    EXPECT_EQ(firstAlong({1, 0, 0}, 30), "Wall1 15.00");
    EXPECT_EQ(firstAlong({}, 30), "nothing");
    Find("Bob").Position({0, 0, 0});
    // No step has run since Bob was moved, so rays must use current positions.
    EXPECT_EQ(firstAlong({1, 0, 0}, 30), "Bob 4.30");
}

}  // namespace
}  // namespace brimbo
