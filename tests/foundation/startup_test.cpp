/*
 * Starts the game in a sandbox and checks what start-up leaves behind. StartedSandbox comes up
 * already started, while a plain Sandbox leaves the call to ProjectGlobal::Initialize to the test.
 * The managers are reached through static calls, so what the tests compare is state that outlasts
 * a single scene.
 */
#include <gtest/gtest.h>

#include "engine/os/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/profile/user_manager.h"
#include "foundation/project_global.h"
#include "foundation/tables/data_manager.h"
#include "scenario/frames.h"
#include "scenario/sandbox.h"

namespace brimbo {
namespace {

TEST(Startup, RunsOnceAndItsManagersOutliveScenes) {
    const StartedSandbox game;
    // The row's address is kept, not a copy, so the comparison at the end notices a reload that
    // puts the row elsewhere.
    const Control_Data* run = DataManager::GetControlData("Run");
    UserManager::SetNickName("Kim");

    Template::Define("Scene/Empty", "{}");
    Scenes::Load("Empty");
    RunFrames(1);
    // Counted after the scene load and its frame, so that only the three repeated calls below can
    // change the number.
    const size_t objects = SceneObject::Roots().size();
    ProjectGlobal::Initialize();
    UserManager::Initialize();
    DataManager::Initialize();

    EXPECT_EQ(SceneObject::Roots().size(), objects);
    EXPECT_EQ(UserManager::GetNickName(), "Kim");
    EXPECT_EQ(DataManager::GetControlData("Run"), run);
    for (const char* name : {"StringManager", "PopupManager", "ResourceManager", "SoundManager"}) {
        EXPECT_NE(World::Find(name), nullptr) << name;
    }
}

TEST(Startup, AdoptsAManagerThatTheSceneHolds) {
    const Sandbox sandbox;
    const UserManager& placed = SceneObject::Create("Placed").Add<UserManager>();
    ProjectGlobal::Initialize();
    EXPECT_EQ(UserManager::Instance(), &placed);
    EXPECT_TRUE(placed.Object().IsKeptAcrossScenes());
}

TEST(Startup, AnotherSceneOpenedFirstGoesBackToTheLogo) {
    Template::Define("Scene/LogoScene", "{}");
    EXPECT_FALSE(ProjectGlobal::RequireInitialized());
    RunFrames(1);
    EXPECT_EQ(Scenes::Current(), "LogoScene");
}

TEST(Startup, CapsATallScreen) {
    // The height is cut to 720 and the width follows in proportion: 2340 * 720 / 1080 = 1560. The
    // uncut size stays available as OriginScreenSize.
    const StartedSandbox game({.width = 2340, .height = 1080});
    EXPECT_EQ(std::pair(Screen::RenderWidth(), Screen::RenderHeight()), std::pair(1560, 720));
    EXPECT_EQ(ProjectGlobal::OriginScreenSize(), Vec2(2340, 1080));
    EXPECT_TRUE(Screen::KeepAwake());
}

TEST(Startup, LeavesTheScreenAloneOnWindows) {
    const StartedSandbox game({.width = 2340, .height = 1080, .settings = {.device = {.platform = Platform::WINDOWS}}});
    EXPECT_EQ(Screen::RenderHeight(), 1080);
    // With no cut there is no size to remember, so it keeps the default Vec2.
    EXPECT_EQ(ProjectGlobal::OriginScreenSize(), Vec2());
}

}  // namespace
}  // namespace brimbo
