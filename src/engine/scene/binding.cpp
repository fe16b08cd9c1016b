/*
 * Resolves template paths against the object of the innermost Binding. Each Binding keeps the
 * previous object and puts it back at its end, so they must end in reverse order.
 */
#include "engine/scene/binding.h"

#include <fmt/core.h>

#include <utility>

namespace brimbo {
namespace {

SceneObject* bound = nullptr;

}  // namespace

Binding::Binding(SceneObject& object) : _outer(std::exchange(bound, &object)) {}

Binding::~Binding() {
    bound = _outer;
}

SceneObject& Binding::Resolve(DataNode node, std::string_view path) {
    if (!bound) node.Fail("a reference can only be read while its template is instantiated");
    for (SceneObject* from = bound; from; from = from->Parent()) {
        // The nearest ancestor with a match wins.
        if (SceneObject* found = from->Find(path)) return *found;
    }
    node.Fail(fmt::format("there is no object \"{}\"", path));
}

const std::vector<SceneObject*>& Binding::ResolveChildren(DataNode node) {
    const std::string_view path = node.Text();
    if (!path.ends_with("/*")) node.Fail("expected a list of paths, or \"Parent/*\"");
    return Resolve(node, path.substr(0, path.size() - 2)).Children();
}

}  // namespace brimbo
