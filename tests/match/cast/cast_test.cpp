/*
 * Holds the characters' animation and picture assets to what the match expects of them. One test
 * puts a listening component on each figure, switches animator parameters and compares the events
 * heard. Another looks up each animated bone on a real figure, and the last measures how much of
 * each portrait is covered.
 */
#include <gmock/gmock.h>

#include "base/assets.h"
#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/tables/data_manager.h"
#include "match/cast/portraits.h"
#include "match/cast/team_kit.h"
#include "scenario/frames.h"
#include "scenario/sandbox.h"

namespace brimbo {
namespace {

/// Hears the events that the rules wait for.
struct Ear : Component {
    static void Describe(Schema& schema) {
        // Each handler keeps its own copy of the name, because the loop variable is gone by the
        // time an event fires.
        for (const std::string event : {"ForceEffect", "Shoot", "ThrowWeapon", "StartAcrobatic", "AcrobaticShoot",
                                        "DoubleJumpFalse", "EndAnimation"}) {
            schema.AddAction(
                event, [event](Component& ear, std::string_view) { static_cast<Ear&>(ear).heard += event + " "; });
        }
    }

    // Names in the order in which they fired, each with a space after it, so one comparison checks
    // both order and number.
    std::string heard;
};

TEST(Cast, EachActionFiresTheEventsThatItsRulesWaitFor) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"Shoot", "Dribble"}, "ForceEffect Shoot EndAnimation "},
        {{"Attack"}, "EndAnimation "},
        {{"Attack", "Weapon"}, "ThrowWeapon EndAnimation "},
        {{"Attack", "Weapon", "Throw", "Jump"}, "ThrowWeapon EndAnimation "},
        {{"Hit"}, "EndAnimation "},
        {{"Hit", "Power", "Jump"}, "EndAnimation "},
        {{"Jump", "JumpKick"}, "EndAnimation "},
        {{"Jump", "BackFlip", "JumpShoot"}, "StartAcrobatic AcrobaticShoot EndAnimation "},
        {{"Jump", "Double_Jump"}, "DoubleJumpFalse "},
        {{"Jump", "BackFlip"}, ""},
        {{"Jump", "JumpKick", "Power"}, ""},
        {{"Tackle"}, ""},
        {{"StepOver"}, ""},
        {{"Sliding", "Shoot"}, ""},
        {{"Celebration", "Attack"}, ""},
    };
    RegisterComponent<Ear>("Ear");
    for (const std::string& path : Assets::List("Prefab/Player/Character", ".json")) {
        SceneObject& figure = Template::Get(path).Instantiate();
        Animator& animator = *figure.Get<Animator>();
        Ear& ear = figure.Add<Ear>();
        for (const auto& [parameters, events] : cases) {
            // The rows set parameters to true and nothing sets them back, so this reset keeps one
            // row's from carrying into the next.
            animator.Rebind();
            for (const std::string& parameter : parameters) animator.SetBool(AnimatorId(parameter), true);
            RunSeconds(2);
            // The exchange empties the record while comparing it, so the next row starts afresh
            // even after a mismatch.
            EXPECT_EQ(std::exchange(ear.heard, ""), events) << path << testing::PrintToString(parameters);
        }
        figure.Destroy();
    }
}

// A bone that is missing is passed over in silence, so a misspelt one would only show as a stiff limb.
TEST(Cast, EveryBoneThatAClipMovesExists) {
    // The raw string keeps its inner quotes, so what gets parsed is a JSON string rather than a
    // bare word.
    const auto path = DataFile::Parse("path", R"("Animation/cast")");
    SceneObject& figure = Template::Get("Prefab/Player/Character/vq").Instantiate();
    for (const AnimatorController::Bone& bone : AnimatorController::Load(path->Root()).bones) {
        EXPECT_TRUE(figure.Find(bone.path)) << bone.path;
    }
}

// Gives the share of pixels with an alpha above zero: 40 such pixels in a 10 by 10 picture give
// 0.4. Alpha is the fourth value of a pixel, hence the start at 3. A picture without pixels gives
// 0/0, a NaN that meets neither bound below.
float Coverage(const Bitmap& picture) {
    float covered = 0;
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += Bitmap::CHANNELS)
        covered += picture.pixels[alpha] > 0 ? 1 : 0;
    return covered / static_cast<float>(picture.width * picture.height);
}

TEST(Cast, EverySkinAndCelebrationHasAPictureAndLeavesNoFigureBehind) {
    const StartedSandbox sandbox({.display = Display::OFFSCREEN});
    // Both bounds are exclusive, so a blank picture at 0 and a completely filled one at 1 both
    // fail.
    const auto framed = testing::AllOf(testing::Gt(0.15f), testing::Lt(0.8f));
    for (const std::string& path : Assets::List("Prefab/Player/Character", ".json")) {
        EXPECT_THAT(Coverage(SkinPortrait(path.substr(path.rfind('/') + 1))), framed) << path;
    }
    for (const auto& [id, row] : DataManager::GetCelebration()) {
        EXPECT_THAT(Coverage(CelebrationPicture(row._name)), framed) << row._name;
    }
    EXPECT_FALSE(World::FindFirst<TeamKit>());
}

}  // namespace
}  // namespace brimbo
