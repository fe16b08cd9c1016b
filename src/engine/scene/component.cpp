/*
 * Takes components through creation, showing, starting, updating, hiding and the end.
 * MatchObjectState compares what should be shown with what is, and calls Show or Hide on a
 * difference. A component shown for the first time waits in `unstarted` until StartPending, and
 * joins the shared update lists only then.
 */
#include "engine/scene/component.h"

#include "base/live_list.h"
#include "base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace brimbo {
namespace {

std::vector<Ref<Component>> unstarted;
LiveList<Component> updating;
LiveList<Component> lateUpdating;

Task Delayed(float seconds, std::function<void()> action) {
    co_await Wait::Seconds(seconds);
    action();
}

}  // namespace

void Component::Enabled(bool enabled) {
    _enabled = enabled;
    // Before creation only the flag is kept; MatchObjectState reads it later.
    if (_created) MatchObjectState();
}

TaskHandle Component::StartTask(Task task) {
    if (!_object->ActiveInHierarchy()) {
        Log::Debug("{}: no task starts on an inactive object", _object->Path());
        return {};
    }
    _hasRunTasks = true;
    return Scheduler::Start(*this, std::move(task));
}

TaskHandle Component::After(float seconds, std::function<void()> action) {
    return StartTask(Delayed(seconds, std::move(action)));
}

void Component::StopAllTasks() {
    // The flag spares the scheduler a call for components that have run no tasks.
    if (std::exchange(_hasRunTasks, false)) Scheduler::StopAll(*this);
}

void Component::OnUpdate() {
    // Reached when a component does not override the method: it leaves the list after one call,
    // and the cleared flag stops JoinUpdates from adding it again.
    _updates = false;
    updating.Remove(this);
}

void Component::OnLateUpdate() {
    _lateUpdates = false;
    lateUpdating.Remove(this);
}

void Component::StartPending() {
    // A start may show further components, and those start in this pass too.
    while (!unstarted.empty()) {
        // Taking the whole queue leaves an empty one for components shown by a start, so the
        // loop's own list does not change.
        for (Component* component : std::exchange(unstarted, {})) {
            // An entry may be gone or hidden by now, or queued twice by being hidden and shown
            // again before its start.
            if (!component || !component->_shown || component->_started) continue;
            component->_started = true;
            // Joined before OnStart, so that a component hidden during its start is taken off the
            // lists by Hide.
            component->JoinUpdates();
            component->Guard([component] { component->OnStart(); });
        }
    }
}

void Component::UpdateAll() {
    updating.ForEach([](Component& component) { component.Guard([&] { component.OnUpdate(); }); });
}

void Component::LateUpdateAll() {
    lateUpdating.ForEach([](Component& component) { component.Guard([&] { component.OnLateUpdate(); }); });
}

void Component::CreateIfActive() {
    if (_created || !_object->ActiveInHierarchy()) return;
    // Set before the callback, so that a nested call does not create it twice.
    _created = true;
    Guard([this] { OnCreate(); });
}

void Component::MatchObjectState() {
    const bool active = _object->ActiveInHierarchy();
    // Tasks end with the object's activity; merely disabling the component leaves them running.
    if (!active) StopAllTasks();
    const bool wanted = active && _enabled && _created;
    if (wanted && !_shown) {
        Show();
    } else if (!wanted && _shown) {
        Hide();
    }
}

void Component::Show() {
    _shown = true;
    if (_started) {
        JoinUpdates();
    } else {
        unstarted.emplace_back(this);
    }
    Guard([this] { OnShow(); });
}

void Component::Hide() {
    _shown = false;
    // Before its start a component is on neither list.
    if (_started && _updates) updating.Remove(this);
    if (_started && _lateUpdates) lateUpdating.Remove(this);
    Guard([this] { OnHide(); });
}

void Component::JoinUpdates() {
    if (_updates) updating.Add(this);
    if (_lateUpdates) lateUpdating.Add(this);
}

void Component::Finish() {
    // OnDestroy runs only after a creation, and not again on a second call.
    if (std::exchange(_created, false)) Guard([this] { OnDestroy(); });
}

void Component::ReportFault(const std::exception& error) const {
    Log::Fault(_object->Path(), error);
}

}  // namespace brimbo
