/*
 * Plays whole matches with random input on the gamepad and checks that nobody gets stuck. Each
 * seed fixes the match setup, the frame time and the stream of random presses. Every frame sends
 * input, steps the world and lets the observer look, until the result is shown; then the log and
 * the observer's incidents must be clear.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "engine/input/input.h"
#include "engine/scene/game_timer.h"
#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_scene.h"
#include "match/player/player.h"
#include "scenario/match/match_observer.h"
#include "scenario/match/match_venue.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

/// Heads for the ball or for a wall, pressing whatever comes to hand.
void Mash(RandomStream& random, float seconds) {
    // The chance grows with the frame time, so the stick changes about three times a second at any
    // rate: at 1/24 of a second the chance is 1/8 per frame. The draws share one seeded stream, so
    // adding or reordering one changes the rest of the match.
    if (random.Value() < 3 * seconds) {
        const Player& human = *ObjectManager::GetPlayer();
        const Vec3 anywhere = Euler(0, random.Range(0.0f, 360.0f), 0) * Axis::FORWARD;
        const Vec3 toBall = ObjectManager::GetBall()->Position() - human.Position();
        const Vec3 way = random.Value() < 0.4f ? anywhere : toBall;
        Input::Send(PadSource::GAMEPAD, Normalized(Vec2(way.x, way.z)));
    }
    for (const PadButton button : {PadButton::A, PadButton::B, PadButton::X, PadButton::Y}) {
        // Press and release are equally likely and know nothing of each other, so a button may be
        // held for long or released twice.
        if (random.Value() < 6 * seconds) Input::Send(PadSource::GAMEPAD, button, random.Value() < 0.5f);
    }
}

TEST(Mashing, NoOrderOfButtonsStrandsAnySkinAtAnyFrameRate) {
    constexpr int SKINS = 18;
    constexpr float FRAME_TIMES[] = {Time::STEP, 1.0f / 24, 1.0f / 144, Time::MAX_DELTA};
    MatchVenue venue;
    for (uint64_t seed = 1; seed <= SKINS; ++seed) {
        const MatchSetup setup = MatchSetup::ForSeed(seed);
        // The remainder picks the frame time in turn: seed 1 takes 1/24, seed 4 the normal step.
        const float seconds = FRAME_TIMES[seed % std::size(FRAME_TIMES)];
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << setup.skin << ", frames of " << seconds);
        venue.KickOff(setup);
        // Created inside the loop, so a watchdog message counts against the seed that caused it.
        const LogCapture log;
        RandomStream random(seed);
        MatchObserver observer;
        for (const GameTimer played; !PlayScene::IsResultShown();) {
            // Turns a match that never ends into a failure instead of an endless loop.
            ASSERT_LT(played.Seconds(), 200);
            // A full gauge brings the skills into it far more often.
            if (random.Value() < seconds) ObjectManager::GetPlayer()->ChargeSkill(true);
            Mash(random, seconds);
            World::Step(seconds);
            observer.Observe();
        }
        EXPECT_FALSE(log.Has("watchdog"));
        EXPECT_THAT(observer.Facts().incidents, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace brimbo
