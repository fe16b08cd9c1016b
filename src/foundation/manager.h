#pragma once

#include <string>

#include "engine/scene/world.h"

namespace brimbo {

/// How long a manager's object lives.
enum class Lifetime { PROCESS, SCENE };

/// The base of a component that exists once and is reached through static functions:
///
///     class PlayManager : public Manager<PlayManager> { ... };
///
///     void PlayManager::Initialize() {
///         if (AdoptOrCreate("PlayManager", Lifetime::SCENE)) _instance->Reset();
///     }
template <class T, class Base = Component>
class Manager : public Base {
public:
    /// Null before the manager's Initialize, and after its object is gone.
    static T* Instance() { return _instance; }

protected:
    /// Unless there is an instance, takes the T that the scene holds or makes an object called `name` with a new one,
    /// whose OnCreate already finds Instance() set. True when there was none, which is the moment for one-time work.
    static bool AdoptOrCreate(std::string name, Lifetime lifetime = Lifetime::PROCESS) {
        if (_instance) return false;
        _instance = World::FindFirst<T>();
        if (!_instance) Create(std::move(name));
        if (lifetime == Lifetime::PROCESS) _instance->Object().KeepAcrossScenes();
        return true;
    }

    static inline Ref<T> _instance;

private:
    static void Create(std::string name) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.SetActive(false);
        _instance = &object.Add<T>();
        object.SetActive(true);
    }
};

}  // namespace brimbo
