/*
 * Lends, returns and reloads instances of a small template and checks which object comes back, in
 * what state and when. Instances pass between being lent and being parked beneath the manager's
 * object, so comparing pointers shows whether one was reused or newly made. The pools are reached
 * through static calls, and the calls of a test build on one another, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "foundation/resources/resource_manager.h"
#include "scenario/frames.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

struct Witness : Component {
    void OnShow() override { shownAt.push_back(Object().Position()); }

    std::vector<Vec3> shownAt;
};

class Pools : public testing::Test {
protected:
    Pools() {
        RegisterComponent<Witness>("Witness");
        Template::Define("Spark", R"({"scale": 3, "Witness": {}})");
    }

    static SceneObject* Take() { return ResourceManager::Load("Spark"); }
    static size_t Parked() { return ResourceManager::Instance()->Object().Children().size(); }
};

TEST_F(Pools, GoRoundTheirInstancesAndGrowOnlyWhenAllAreOut) {
    ResourceManager::PreLoad("Spark", 3);
    ResourceManager::PreLoad("Spark", 1);
    const std::vector<SceneObject*> made = ResourceManager::Instance()->Object().Children();
    ASSERT_EQ(made.size(), 3u);

    ResourceManager::Release(Take());
    EXPECT_EQ((std::vector{Take(), Take(), Take()}), (std::vector{made[1], made[2], made[0]}));
    SceneObject* fourth = Take();
    EXPECT_EQ(std::ranges::count(made, fourth), 0);

    ResourceManager::Release(fourth);
    // Returned after the fourth yet lent before it: the turn in the pool decides, not the order of
    // return.
    ResourceManager::Release(made[0]);
    EXPECT_EQ(Take(), made[0]);
}

TEST_F(Pools, AnInstanceIsPosedBeforeItIsShown) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.Position({10, 0, 0});
    SceneObject* spark = ResourceManager::Load("Spark", &parent, {1, 0, 0}, Euler(0, 90, 0), Vec3(2));
    // Hiding the parent is enough to free the instance for the next load, without a release.
    parent.SetActive(false);

    ASSERT_EQ(ResourceManager::Load("Spark", nullptr, {0, 5, 0}), spark);
    EXPECT_EQ(spark->Get<Witness>()->shownAt, (std::vector<Vec3>{{11, 0, 0}, {0, 5, 0}}));
    // A load without pose arguments resets them: neither the 2 of the last loan nor the template's
    // 3 remains.
    EXPECT_EQ(spark->LocalScale(), Vec3(1));
    EXPECT_EQ(spark->LocalRotation(), Quat());
}

TEST_F(Pools, ASceneLoadSparesWhatWasReleasedAndTheRestIsReplaced) {
    const Ref<SceneObject> lost = Take();
    const Ref<SceneObject> spared = Take();
    ResourceManager::Release(spared);
    ResourceManager::ReleaseAtTime(lost, 0.5f);
    Template::Define("Scene/Next", "{}");
    Scenes::Load("Next");
    RunSeconds(1);

    EXPECT_FALSE(lost);
    // The replacement has the turn of the lost instance, which was taken first, so the spared one
    // comes second.
    EXPECT_NE(Take(), spared);
    EXPECT_EQ(Take(), spared);
    ResourceManager::Clean();
    RunFrames(1);
    EXPECT_FALSE(spared);
}

TEST_F(Pools, ADelayedReleaseWaitsForGameTime) {
    SceneObject* spark = Take();
    ResourceManager::ReleaseAtTime(spark, 1);
    RunSeconds(0.9f);
    EXPECT_TRUE(spark->ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_EQ(Parked(), 1u);
}

TEST_F(Pools, ADelayedReleaseSparesTheNextBorrower) {
    SceneObject* spark = Take();
    for (const bool released : {true, false}) {
        ResourceManager::ReleaseAtTime(spark, 1);
        // Either way the instance is free before its second is up, and the pending release must
        // lapse.
        released ? ResourceManager::Release(spark) : spark->SetActive(false);
        ASSERT_EQ(Take(), spark);
        RunSeconds(2);
        EXPECT_TRUE(spark->ActiveSelf()) << (released ? "released" : "only hidden");
    }
}

TEST_F(Pools, AMissingPathGivesNullAndIsLookedForOnce) {
    const LogCapture log;
    EXPECT_EQ(ResourceManager::Load("Late"), nullptr);
    Template::Define("Late", "{}");
    // The template exists by now, yet this load fails as well: the second error shows that the
    // miss is remembered.
    ResourceManager::ReleaseParticleAtTime(ResourceManager::Load("Late"), 1);
    EXPECT_EQ(log.Count("Error : object path not found"), 2);
    EXPECT_FALSE(ResourceManager::LoadSprite("Raw/UI/none"));
}

}  // namespace
}  // namespace brimbo
