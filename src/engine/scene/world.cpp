/*
 * Runs the frame: Step moves the clock, runs the posted work, then raises the phases in a fixed
 * order with component updates and tasks between them. Destruction and scene changes come last,
 * once updates and drawing are over. The posted queue is shared between threads and is touched
 * only under postedLock.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace brimbo {
namespace {

std::mutex postedLock;
std::vector<std::function<void()>> posted;
bool quitting = false;

std::vector<std::function<void()>> TakePosted() {
    // The queue is emptied under the lock but run after its release: work may itself call Post,
    // which would otherwise deadlock, and what it posts waits for the next frame.
    const std::scoped_lock lock(postedLock);
    return std::exchange(posted, {});
}

SceneObject* FindActive(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        // An inactive object hides its whole subtree, even from a search for an active child.
        if (!object->ActiveSelf()) continue;
        if (object->Name() == name) return object;
        if (SceneObject* found = FindActive(object->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

void World::Step(float delta) {
    Time::_delta = std::min(delta, Time::MAX_DELTA);
    Time::_now += Time::_delta;
    ++Time::_frame;

    for (const auto& work : TakePosted()) Guarded("answer", work);
    On(Phase::MESSAGES).Raise();
    Component::StartPending();
    On(Phase::PHYSICS).Raise();
    On(Phase::INPUT).Raise();
    Component::StartPending();
    Component::UpdateAll();
    Scheduler::ResumeDue();
    On(Phase::ANIMATION).Raise();
    // What was shown during this frame starts now, so that it is never drawn half set up.
    Component::StartPending();
    Component::LateUpdateAll();
    On(Phase::DRAW).Raise();
    Scheduler::ResumeEndOfFrame();
    On(Phase::SEND).Raise();
    SceneObject::DestroyDoomed();
    Guarded("loading a scene", ChangeScene);
}

void World::ChangeScene() {
    SceneObject* next = Scenes::AdvanceLoad();
    if (!next) return;
    // Raised while the old scene's objects still exist, so that listeners can reach them.
    Scenes::Leaving().Raise();
    for (SceneObject* root : SceneObject::Roots()) {
        if (root != next && !root->IsKeptAcrossScenes()) root->Destroy();
    }
    SceneObject::DestroyDoomed();
    Scenes::Enter(*next);
}

Signal<>& World::On(Phase phase) {
    // COUNT only sizes the array; passing it as a phase would index past the end.
    static std::array<Signal<>, static_cast<size_t>(Phase::COUNT)> phases;
    return phases[static_cast<size_t>(phase)];
}

void World::Post(std::function<void()> work) {
    const std::scoped_lock lock(postedLock);
    posted.push_back(std::move(work));
}

void World::Quit() {
    quitting = true;
}
bool World::IsQuitting() {
    return quitting;
}

void World::Clear() {
    // Newest first, one at a time: the managers came first, and the scene's objects still call them as they go.
    while (!SceneObject::Roots().empty()) {
        const std::vector<SceneObject*>& roots = SceneObject::Roots();
        // Kept roots go only when no others are left. The search starts afresh each round, since
        // destroying one object may change the list.
        const auto passing = std::find_if(roots.rbegin(), roots.rend(), [](auto* root) { return !root->_kept; });
        (passing != roots.rend() ? *passing : roots.back())->Destroy();
        SceneObject::DestroyDoomed();
    }
    // Drops what is still queued without running it.
    TakePosted();
}

SceneObject* World::Find(std::string_view name) {
    return FindActive(SceneObject::Roots(), name);
}

}  // namespace brimbo
