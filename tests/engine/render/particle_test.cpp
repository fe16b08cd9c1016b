/*
 * Counts live particles at chosen moments to check emission, stopping, restarting and following.
 * Show wraps the given emitter fields in a template and returns the running system, whose
 * Particles method gives those alive now.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "scenario/frames.h"
#include "scenario/sandbox.h"

namespace brimbo {
namespace {

class Particles : public testing::Test {
protected:
    ParticleSystem& Show(const std::string& fields) {
        const std::string json =
            R"({"ParticleSystem": {"emitters": [{"model": "Model/Effect/bits#star", )" + fields + "}]}}";
        // The counter gives each effect a template name of its own.
        return *Template::Define("Effect" + std::to_string(++_made), json).Instantiate().Get<ParticleSystem>();
    }

    Sandbox _sandbox;
    int _made = 0;
};

TEST_F(Particles, AsManyAreAliveWhetherOrNotEachFrameWasDrawn) {
    const std::string fields = R"("burst": 5, "delay": 0.1, "rate": 10, "life": 1.02)";
    ParticleSystem& watched = Show(fields);
    ParticleSystem& ignored = Show(fields);
    // The frame counts add up. After 3 frames (0.05 s) the delay still holds. After 33 (0.55 s)
    // there are 5 from the burst and 5 from the rate, the first of them at once. After 633 the
    // burst is long gone and a life of 1.02 s spans 10 emissions.
    for (const auto& [frames, alive] : {std::pair{3, 0U}, {30, 10U}, {600, 10U}}) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            watched.Particles();
        }
        EXPECT_EQ(watched.Particles().size(), alive);
        EXPECT_EQ(ignored.Particles().size(), alive);
    }
}

TEST_F(Particles, StoppingLetsThemFinishAndShowingAgainStartsAfresh) {
    ParticleSystem& effect = Show(R"("rate": 10, "life": 1)");
    RunSeconds(0.45f);
    effect.Stop();
    RunSeconds(0.3f);
    // Five were emitted by 0.45 s. At 0.75 s none has reached its life of 1 s, and none has been
    // added.
    EXPECT_EQ(effect.Particles().size(), 5U);

    effect.Object().SetActive(false);
    effect.Object().SetActive(true);
    RunFrames(1);
    // The old five would still be alive by age, so a count of 1 shows they were dropped.
    EXPECT_EQ(effect.Particles().size(), 1U);
}

TEST_F(Particles, OnlyFollowersMoveWithTheirObject) {
    for (const bool follow : {true, false}) {
        ParticleSystem& effect = Show(follow ? R"("burst": 1, "follow": true)" : R"("burst": 1)");
        RunFrames(1);
        effect.Particles();
        // No frame runs between the two reads, so a difference in x can come only from this move.
        effect.Object().Position({4, 0, 0});
        EXPECT_EQ(effect.Particles().at(0).PositionAt(0).x, follow ? 4 : 0);
    }
}

}  // namespace
}  // namespace brimbo
