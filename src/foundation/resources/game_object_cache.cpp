/*
 * Lends out instances by a circular search over one list, in which being inactive is the only sign
 * of being free. The borrower must therefore activate an object before asking for the next, or may
 * get the same one again.
 */
#include "foundation/resources/game_object_cache.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace brimbo {

SceneObject& GameObjectCache::GetObject() {
    const int count = static_cast<int>(_objList.size());
    for (int examined = 0; examined < count; ++examined) {
        _currentIndex = (_currentIndex + 1) % count;
        Ref<SceneObject>& entry = _objList[_currentIndex];
        // An instance that has gone or is about to go is replaced in its own place.
        if (!entry || entry->IsDoomed()) entry = &_targetObj.InstantiateInactive();
        if (!entry->ActiveInHierarchy()) return *entry;
    }
    // All are in use. From -1, the next search begins at index 0.
    _currentIndex = -1;
    return *_objList.emplace_back(&_targetObj.InstantiateInactive());
}

void GameObjectCache::PreLoad(int count, SceneObject* parent) {
    while (std::ssize(_objList) < count) _objList.emplace_back(&_targetObj.InstantiateInactive(parent));
}

bool GameObjectCache::Holds(const SceneObject& object) const {
    return std::ranges::any_of(_objList, [&](const SceneObject* lent) { return lent == &object; });
}

void GameObjectCache::Clean() {
    for (SceneObject* object : _objList) {
        if (object) object->Destroy();
    }
    _objList.clear();
    _currentIndex = -1;
}

}  // namespace brimbo
