// A scene object's life and its place in the tree. Its pose is in scene_object_pose.cpp.
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "base/text.h"

namespace brimbo {
namespace {

// Keyed by address, so an object can be found and freed from its own pointer.
std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> owned;
std::vector<SceneObject*> roots;
// Refs, because an object may be freed along with a doomed ancestor before its own turn comes.
std::vector<Ref<SceneObject>> doomed;

// Breadth first, so a child is found before a grandchild of the same name. The queue grows while
// it is read, hence the index.
SceneObject* NearestNamed(const SceneObject& top, std::string_view name) {
    std::vector<SceneObject*> queue = top.Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->Name() == name) return object;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> made(new SceneObject(std::move(name)));
    SceneObject& object = *made;
    owned.emplace(&object, std::move(made));
    object._parent = parent;
    object.Siblings().push_back(&object);
    if (parent) {
        object._layer = parent->_layer;
        // There are no components yet, so no hook has to run for this.
        object._activeInHierarchy = parent->_activeInHierarchy;
    }
    return object;
}

const std::vector<SceneObject*>& SceneObject::Roots() {
    return roots;
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) doomed.emplace_back(this);
}

void SceneObject::DestroyDoomed() {
    // A dying object may doom others.
    while (!doomed.empty()) {
        // The list is swapped out first: a hook that calls Destroy then adds to a fresh list, not
        // to the one being walked.
        for (SceneObject* object : std::exchange(doomed, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void SceneObject::DestroyNow() {
    // This forces SpreadActive to work out "inactive" whatever the object's own flag says, so the
    // subtree is switched off before its components finish.
    _dying = true;
    RefreshActive();
    // Hooks may still rescue a child, as a pool does with what it lent.
    for (Component* component : GetAllInChildren<Component>(Search::ALL)) {
        // The list was gathered before any of these hooks ran, so a component whose object has
        // since moved elsewhere is skipped.
        if (component->Object().IsWithin(*this)) component->Finish();
    }
    std::erase(Siblings(), this);
    Free();
}

void SceneObject::Free() {
    for (SceneObject* child : _children) child->Free();
    // This deletes the object itself, so it must come last. Children go first, while the list of
    // them still exists.
    owned.erase(this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(nullptr, Keep::WORLD);
    _kept = true;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(Layer layer) {
    _layer = layer;
    for (SceneObject* child : _children) child->SetLayer(layer);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

void SceneObject::RefreshActive() {
    // The whole subtree changes before any hook runs, so a hook never sees it half done.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->CreateIfActive();
    for (Component* component : affected) component->MatchObjectState();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // Relies on the parent's flag being up to date, which is why the walk goes from the top down.
    const bool active = _activeSelf && !_dying && (!_parent || _parent->_activeInHierarchy);
    // If this object's state stays the same, nothing below it can change either. A child switched
    // on under an inactive parent stops here, and no hook runs.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (SceneObject* child : _children) child->SpreadActive(affected);
}

std::vector<SceneObject*>& SceneObject::Siblings() {
    return _parent ? _parent->_children : roots;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // Tested before anything changes. IsWithin is true for the object itself, so being its own
    // parent is refused too.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    // A copy, because WorldPose returns a reference to the cache that the lines below cause to be
    // rewritten.
    const Pose before = WorldPose();
    // Siblings() depends on the parent, so the object must leave the old list before the parent
    // changes and join the new one after.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    MarkMoved();
    if (keep == Keep::WORLD) {
        Position(before.position);
        Rotation(before.rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        LocalScale(parent ? before.scale / parent->Scale() : before.scale);
    }
    // Last, so that hooks already see the new parent and the final pose.
    RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* object = this;
    for (const std::string& step : Text::Split(path, '/')) {
        // There is no backtracking: if the nearest "Panel" has no "Title" below it, a second
        // "Panel" is not tried.
        if (step != ".") object = step == ".." ? object->_parent : NearestNamed(*object, step);
        if (!object) return nullptr;
    }
    return object;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Refers to the component and not to its slot in the vector, so it stays valid if a hook
    // attaches more.
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached.CreateIfActive();
    attached.MatchObjectState();
    return attached;
}

void SceneObject::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : _components) found.push_back(component.get());
    for (const SceneObject* child : _children) {
        // Tests the child's own flag, not the hierarchy's, and never the starting object's. An
        // ACTIVE search therefore works inside a tree whose root is still inactive.
        if (search == Search::ALL || child->_activeSelf) child->CollectComponents(search, found);
    }
}

}  // namespace brimbo
