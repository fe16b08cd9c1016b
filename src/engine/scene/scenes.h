#pragma once

#include <memory>
#include <string>

#include "base/signal.h"

namespace brimbo {

class SceneObject;

/// How far a scene's loading has come.
struct SceneLoad {
    /// Progress rests here until `allowActivation` lets the scene in.
    static constexpr float READY = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// A scene is the template "Scene/<name>". Entering one destroys every object that is not kept across scenes.
/// A later request replaces one that is still waiting; a scene that fails to load is logged and the old one stays.
class Scenes {
public:
    /// At the end of this frame.
    static void Load(std::string name);
    /// Over the next few frames, while the current scene runs on.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name);

    /// Empty before the first scene.
    static const std::string& Current();
    /// Raised as the next scene is entered, before the objects of the one left are destroyed.
    static Signal<>& Leaving();

private:
    friend class World;
    /// The next scene's inactive root, once it is time to enter it.
    static SceneObject* AdvanceLoad();
    static void Enter(SceneObject& root);
};

}  // namespace brimbo
