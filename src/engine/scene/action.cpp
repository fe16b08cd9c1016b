/*
 * Parses calls written in data and runs them on components whose schema declares the action.
 * SendAction addresses the components of one object, while Read binds a BoundAction to a single
 * target for later calls. Both ways end in Call, which runs the action under the component's
 * Guard.
 */
#include "engine/scene/action.h"

#include <ranges>

#include "engine/scene/schema.h"

namespace brimbo {
namespace {

const Schema::Caller* FindAction(const Component& component, std::string_view name) {
    const Schema* schema = Schema::Of(component);
    return schema ? schema->FindAction(name) : nullptr;
}

Component* NearestWithAction(const SceneObject* object, std::string_view name) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (FindAction(*component, name)) return component.get();
        }
    }
    return nullptr;
}

bool Call(Component& component, std::string_view name, std::string_view argument) {
    const Schema::Caller* action = FindAction(component, name);
    if (action) component.Guard([&] { (*action)(component, argument); });
    return action != nullptr;
}

}  // namespace

ActionCall ActionCall::Parse(std::string_view text) {
    const size_t open = text.find('(');
    if (open == text.npos || !text.ends_with(')')) return {std::string(text), ""};
    // For "Select(2)", `open` is 6 and the size 9, so the argument starts at 7 and is 9 - 6 - 2 =
    // 1 long.
    return {std::string(text.substr(0, open)), std::string(text.substr(open + 1, text.size() - open - 2))};
}

bool SendAction(SceneObject& object, const ActionCall& call) {
    bool heard = false;
    // By index: an action may add components.
    for (const size_t i : std::views::iota(size_t{0}, object.Components().size())) {
        heard |= Call(*object.Components()[i], call.name, call.argument);
    }
    return heard;
}

void BoundAction::Invoke(std::string_view argument) const {
    // "Select()" has an empty argument too, so it takes the caller's.
    if (_target) Call(*_target, _call.name, _call.argument.empty() ? argument : _call.argument);
}

void Read(DataNode node, BoundAction& action) {
    // Reset first, so that empty text also clears an earlier binding.
    action = {};
    if (node.Text().empty()) return;
    action._call = ActionCall::Parse(node.Text());
    std::string path = ".";
    // "Row/Buy:Select(2)" gives the path "Row/Buy" and the name "Select". The argument is already
    // split off, so a colon inside it does no harm.
    if (const size_t colon = action._call.name.find(':'); colon != std::string::npos) {
        path = action._call.name.substr(0, colon);
        action._call.name.erase(0, colon + 1);
    }
    action._target = NearestWithAction(&Binding::Resolve(node, path), action._call.name);
    if (!action._target) node.Fail("no component here or above has the action " + action._call.name);
}

}  // namespace brimbo
