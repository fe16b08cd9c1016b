#pragma once

#include <exception>
#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace brimbo {

class SceneObject;
class Schema;

/// A piece of behaviour on a SceneObject. Override the hooks that you need, and declare what templates may set and
/// call in a `static void Describe(Schema&)` (see schema.h).
class Component : public Referable {
public:
    virtual ~Component() = default;
    static void Describe(Schema&) {}

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *_object; }

    /// A disabled component is hidden: it gets no start and no updates. Its tasks go on.
    bool Enabled() const { return _enabled; }
    void Enabled(bool enabled);
    /// Enabled, on an active object: true from OnShow until OnHide.
    bool IsShown() const { return _shown; }

    /// Runs the task at once up to its first wait. It dies when the object is deactivated or destroyed, and on an
    /// inactive object it never begins.
    TaskHandle StartTask(Task task);
    /// Calls `action` after that much game time, as a task.
    TaskHandle After(float seconds, std::function<void()> action);
    void StopAllTasks();

    /// Runs `work`, and logs what it throws under this object's name.
    template <class Work>
    void Guard(Work&& work) const {
        try {
            work();
        } catch (const std::exception& error) {
            ReportFault(error);
        }
    }

protected:
    /// Once, when the object first becomes active. Template fields are bound by then. Parents come before children,
    /// and everything that one call activates is created before any of it is shown.
    virtual void OnCreate() {}
    virtual void OnShow() {}
    /// Once, ever, before the first update.
    virtual void OnStart() {}
    virtual void OnHide() {}
    /// Only after an OnCreate.
    virtual void OnDestroy() {}

private:
    // A component that does not override these drops off their lists, so idle ones cost nothing.
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    friend class SceneObject;
    friend class World;
    static void StartPending();
    static void UpdateAll();
    static void LateUpdateAll();

    void CreateIfActive();
    void MatchObjectState();
    void Show();
    void Hide();
    void JoinUpdates();
    void Finish();
    void ReportFault(const std::exception& error) const;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _shown = false;
    bool _started = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _hasRunTasks = false;
};

}  // namespace brimbo
