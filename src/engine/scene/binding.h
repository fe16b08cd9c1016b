// Reading a template's references to other objects of the same instance.
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "base/data_node.h"
#include "engine/scene/scene_object.h"

namespace brimbo {

/// While it lives, references are read as seen from `object`.
class Binding {
public:
    explicit Binding(SceneObject& object);
    ~Binding();
    Binding(const Binding&) = delete;

    /// The object at `path`, looked for below the bound object first and then below each of its ancestors.
    static SceneObject& Resolve(DataNode node, std::string_view path);
    /// The children of Row, for "Row/*".
    static const std::vector<SceneObject*>& ResolveChildren(DataNode node);

    template <class T>
    static T* Pick(DataNode node, SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            T* component = object.Get<T>();
            if (!component) node.Fail(object.Name() + " lacks the component that this field needs");
            return component;
        }
    }

private:
    SceneObject* _outer;
};

/// A path, or "" for none.
template <class T>
void Read(DataNode node, Ref<T>& ref) {
    ref = node.Text().empty() ? nullptr : Binding::Pick<T>(node, Binding::Resolve(node, node.Text()));
}

/// A list of paths, or "Row/*" for every child of Row.
template <class T>
void Read(DataNode node, std::vector<Ref<T>>& refs) {
    refs.clear();
    if (node.IsText()) {
        for (SceneObject* child : Binding::ResolveChildren(node)) refs.emplace_back(Binding::Pick<T>(node, *child));
    } else {
        for (const DataNode item : node.Items()) Read(item, refs.emplace_back());
    }
}

}  // namespace brimbo
