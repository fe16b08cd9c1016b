#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace brimbo {

/// Whether a search looks into inactive objects.
enum class Search { ACTIVE, ALL };
/// Which pose a reparented object keeps.
enum class Keep { LOCAL, WORLD };

/// A node of the scene: a transform, children and components. The world owns it; others keep a Ref.
class SceneObject final : public Referable {
public:
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The objects without a parent, oldest first.
    static const std::vector<SceneObject*>& Roots();
    ~SceneObject();

    /// The object and its children go at the end of this frame.
    void Destroy();
    bool IsDoomed() const { return _doomed; }
    /// Detaches the object and spares it, with its children, when scenes change.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const { return _kept; }

    const std::string& Name() const { return _name; }
    void Name(std::string name) { _name = std::move(name); }
    /// "Root/Child/This", for messages.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void Tag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    /// For the object and everything below it.
    void SetLayer(Layer layer);

    /// Runs OnCreate, OnShow and OnHide inside the call.
    void SetActive(bool active);
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }

    SceneObject* Parent() const { return _parent; }
    /// The object becomes the last child.
    void SetParent(SceneObject* parent, Keep keep = Keep::LOCAL);
    /// Copy the list before a walk that reparents.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Each step of "Panel/Title" is the nearest descendant of that name, active or not; ".." is the parent.
    SceneObject* Find(std::string_view path);

    Vec3 LocalPosition() const { return _local.position; }
    void LocalPosition(Vec3 position);
    Quat LocalRotation() const { return _local.rotation; }
    void LocalRotation(Quat rotation);
    Vec3 LocalScale() const { return _local.scale; }
    void LocalScale(Vec3 scale);
    Vec3 Position() const { return WorldPose().position; }
    void Position(Vec3 position);
    Quat Rotation() const { return WorldPose().rotation; }
    void Rotation(Quat rotation);
    /// The product of the scales above; a parent's uneven scale does not shear a turned child.
    Vec3 Scale() const { return WorldPose().scale; }
    Vec3 Forward() const { return Rotation() * Axis::FORWARD; }
    Vec3 Right() const { return Rotation() * Axis::RIGHT; }
    Vec3 Up() const { return Rotation() * Axis::UP; }
    /// Looking along zero, or at one's own position, keeps the facing.
    void LookAlong(Vec3 direction);
    void LookAt(Vec3 target) { LookAlong(target - Position()); }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    Mat4 WorldMatrix() const;
    /// Differs from its last value whenever the world pose may have changed.
    uint32_t PoseStamp() const;

    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Searches for a component class or interface. They cost a cast for each component: search once and keep a Ref.
    template <class T>
    T* Get() const;
    /// From this object upwards.
    template <class T>
    T* GetInParent() const;
    /// From this object downwards, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ACTIVE) const;
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ACTIVE) const;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    friend class World;
    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    static void DestroyDoomed();

    std::vector<SceneObject*>& Siblings();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    void DestroyNow();
    void Free();
    const Pose& WorldPose() const { return _moved ? RefreshPose() : _world; }
    const Pose& RefreshPose() const;
    void MarkMoved();

    std::string _name;
    std::string _tag;
    Layer _layer;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Pose _local;
    mutable Pose _world;
    mutable uint32_t _poseStamp = 0;
    mutable bool _moved = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _doomed = false;
    bool _dying = false;
    bool _kept = false;
};

template <class T>
T* SceneObject::Get() const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInParent() const {
    T* match = Get<T>();
    return match || !_parent ? match : _parent->GetInParent<T>();
}

template <class T>
T* SceneObject::GetInChildren(Search search) const {
    if (T* match = Get<T>()) return match;
    for (const SceneObject* child : _children) {
        if (search == Search::ACTIVE && !child->_activeSelf) continue;
        if (T* match = child->GetInChildren<T>(search)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(Search search) const {
    std::vector<Component*> components;
    CollectComponents(search, components);
    std::vector<T*> matches;
    for (Component* component : components) {
        if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
}

}  // namespace brimbo
