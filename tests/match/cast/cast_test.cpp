#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

/// Hears the events that the rules wait for.
struct Ear : Component {
    static void Describe(Schema& schema) {
        for (const std::string event : {"ForceEffect", "Shoot", "ThrowWeapon", "StartAcrobatic", "AcrobaticShoot",
                                        "DoubleJumpFalse", "EndAnimation"}) {
            schema.AddAction(
                event, [event](Component& ear, std::string_view) { static_cast<Ear&>(ear).heard += event + " "; });
        }
    }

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
    for (const auto& [parameters, events] : cases) {
        const std::string name = testing::PrintToString(parameters);
        SceneObject& figure =
            Template::Define(name, R"({"Ear": {}, "Animator": {"controller": "Animation/cast"}})").Instantiate();
        for (const std::string& parameter : parameters) figure.Get<Animator>()->SetBool(AnimatorId(parameter), true);
        RunSeconds(3);
        EXPECT_EQ(figure.Get<Ear>()->heard, events) << name;
    }
}

// A bone that is missing is passed over in silence, so a misspelt one would only show as a stiff limb.
TEST(Cast, EveryBoneThatAClipMovesExists) {
    const auto path = DataFile::Parse("path", R"("Animation/cast")");
    SceneObject& figure = Template::Get("Prefab/Player/Character/vq").Instantiate();
    for (const AnimatorController::Bone& bone : AnimatorController::Load(path->Root()).bones) {
        EXPECT_TRUE(figure.Find(bone.path)) << bone.path;
    }
}

}  // namespace
}  // namespace brimbo
