#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace brimbo {

/// The places in a frame where the engine's systems run. The whole frame is:
/// MESSAGES, starts, PHYSICS, INPUT, updates, tasks, ANIMATION, late updates, DRAW, end-of-frame tasks, SEND,
/// then destruction and scene loads.
enum class Phase { MESSAGES, PHYSICS, INPUT, ANIMATION, DRAW, SEND, COUNT };

/// The frame loop, and searches over every object. One for the process, on the main thread.
class World {
public:
    /// Runs one frame that covers `delta` seconds.
    static void Step(float delta = Time::STEP);
    static Signal<>& On(Phase phase);
    /// Runs `work` on the main thread as the next frame begins. The only call here that other threads may make.
    static void Post(std::function<void()> work);

    /// Asks the program to end after this frame.
    static void Quit();
    static bool IsQuitting();
    /// Destroys every object, the kept ones too. The program calls it before it exits.
    static void Clear();

    // Searches among the active objects. Slow: not for every frame.
    static SceneObject* Find(std::string_view name);
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (const SceneObject* root : SceneObject::Roots()) {
            if (!root->ActiveSelf()) continue;
            for (T* match : root->GetAllInChildren<T>()) all.push_back(match);
        }
        return all;
    }
    template <class T>
    static T* FindFirst() {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

private:
    static void ChangeScene();
};

}  // namespace brimbo
