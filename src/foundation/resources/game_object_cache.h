#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace brimbo {

class SceneObject;
class Template;

/// The instances of one template. Any that is not active in the hierarchy counts as free.
class GameObjectCache {
public:
    explicit GameObjectCache(const Template& target) : _targetObj(target) {}

    /// A free instance, made if need be. The search goes round from the last one handed out, so that what was just
    /// released rests longest.
    SceneObject& GetObject();
    /// Makes inactive instances under `parent` until there are `count`.
    void PreLoad(int count, SceneObject* parent);
    /// Destroys every instance, in use or not.
    void Clean();
    bool Holds(const SceneObject& object) const;

private:
    const Template& _targetObj;
    /// In order of creation. An instance goes with the scene that it was left in.
    std::vector<Ref<SceneObject>> _objList;
    int _currentIndex = -1;
};

}  // namespace brimbo
