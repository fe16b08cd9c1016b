/*
 * Checks the order of component hooks, scene loading and coroutine tasks by having them append to
 * one shared string. Tracer adds its object's name and the hook, and the tasks add short words.
 * The tests run an exact number of frames and compare the text.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "scenario/frames.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

std::string trace;

std::string TakeTrace() {
    return std::exchange(trace, {});
}

class Tracer : public Component {
public:
    std::function<void()> update;

private:
    void Note(const char* hook) { trace += Object().Name() + "." + hook + " "; }
    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnStart() override { Note("start"); }
    void OnHide() override { Note("hide"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        Note("update");
        // Runs after the note is written, so an update that throws is still in the trace.
        if (update) update();
    }
};

TEST(LifeCycle, HooksRunInOrderAndOnlyOnAChange) {
    SceneObject& parent = SceneObject::Create("a");
    parent.SetActive(false);
    parent.Add<Tracer>();
    const Ref<Tracer> child = &SceneObject::Create("b", &parent).Add<Tracer>();
    // Nothing is created while the parent is inactive, not even for the child.
    EXPECT_EQ(TakeTrace(), "");

    parent.SetActive(true);
    parent.SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.create b.create a.show b.show ");
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update ");

    parent.SetActive(false);
    parent.SetActive(true);
    parent.Destroy();
    // Destroy takes effect during the next frame. The trace below shows one more update first,
    // then hide and destroy, and no second start.
    EXPECT_TRUE(child);
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "a.hide b.hide a.show b.show a.update b.update a.hide b.hide a.destroy b.destroy ");
    EXPECT_FALSE(child);
}

TEST(LifeCycle, AnUpdateMayHideOthersOrThrow) {
    const LogCapture log(LogCapture::Faults::EXPECTED);
    Tracer& first = SceneObject::Create("a").Add<Tracer>();
    Tracer& second = SceneObject::Create("b").Add<Tracer>();
    SceneObject::Create("c").Add<Tracer>();
    first.update = [&] {
        second.Object().SetActive(false);
        // Following the empty Ref throws. By then b is already hidden, so b gets no update, while
        // c must still get one.
        Ref<Tracer>()->update();
    };
    RunFrames(1);
    EXPECT_THAT(trace, testing::EndsWith("a.update b.hide c.update "));
    EXPECT_TRUE(log.Has("a: followed an empty reference"));
}

TEST(LifeCycle, ASceneLoadSparesOnlyKeptObjects) {
    Template::Define("Scene/Next", "{}");
    const Ref<SceneObject> passing = &SceneObject::Create("passing");
    // A child of the object that goes away, so keeping it must also save it from its parent's end.
    const Ref<SceneObject> kept = &SceneObject::Create("kept", passing);
    kept->KeepAcrossScenes();

    const auto load = Scenes::LoadAsync("Next");
    load->allowActivation = false;
    // With activation held back the load waits at READY for as long as it takes, and the old scene
    // stays whole.
    RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::READY);
    EXPECT_TRUE(passing);

    load->allowActivation = true;
    RunFrames(1);
    EXPECT_EQ(Scenes::Current(), "Next");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
}

// The word is taken by value because the coroutine outlives the call, and a reference to a
// temporary would dangle at the wait.
Task Say(std::string word, float afterSeconds) {
    co_await Wait::Seconds(afterSeconds);
    trace += word;
}

Task Count() {
    trace += "0";
    co_await Say("1", 1);
    co_await Wait::EndOfFrame();
    trace += "2";
    co_await Say("3", 1);
}

TEST(Tasks, RunAtOnceNestAndDieWithTheirObject) {
    Component& owner = SceneObject::Create("a").Add<Component>();
    const TaskHandle task = owner.StartTask(Count());
    // One second is 60 frames. Count writes 0 as soon as it starts; frame 60 finishes Say and, at
    // the end of that same frame, adds 2.
    RunFrames(59);
    EXPECT_EQ(trace, "0");
    RunFrames(1);
    EXPECT_EQ(trace, "012");

    // Hiding the owner ends its tasks for good. Showing it again does not resume them, so 3 never
    // comes although 2 seconds pass.
    owner.Object().SetActive(false);
    owner.Object().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(trace, "012");
    EXPECT_FALSE(task.IsRunning());
}

// The unused parameter lives in the coroutine's frame, so its use count tells whether that frame
// was freed.
Task StopSelf(Component* owner, std::shared_ptr<int> /*held*/) {
    co_await Wait::NextFrame();
    // The body runs on to its next wait. The successor is started after the stop and is therefore
    // spared.
    owner->StopAllTasks();
    owner->StartTask(Say("successor", 0));
    trace += "ran on, ";
    co_await Say("never", 0);
}

TEST(Tasks, OneThatStopsItselfEndsAtItsNextWait) {
    Component& owner = SceneObject::Create("a").Add<Component>();
    const auto held = std::make_shared<int>();
    owner.StartTask(StopSelf(&owner, held));
    RunFrames(3);
    EXPECT_EQ(trace, "ran on, successor");
    // Down to the test's own pointer: the stopped task's frame is gone.
    EXPECT_EQ(held.use_count(), 1);
}

}  // namespace
}  // namespace brimbo
