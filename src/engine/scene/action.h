// Actions are the component methods that data can call by name: a button's click, a clip's event.
// A call is written "Close" or, with an argument, "Select(2)".
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace brimbo {

class DataNode;

struct ActionCall {
    static ActionCall Parse(std::string_view text);

    std::string name;
    std::string argument;
};

/// Calls the action on every component of `object` that declares it. False when none does.
bool SendAction(SceneObject& object, const ActionCall& call);

/// A template field that names an action. It is bound to the nearest component, from the field's own object upwards,
/// that declares it; "Path:Action" starts from another object, and "" is no action.
class BoundAction {
public:
    explicit operator bool() const { return _target; }
    void Invoke() const { Invoke(_call.argument); }
    /// With the caller's argument, such as a toggle's "true", unless the template wrote one.
    void Invoke(std::string_view argument) const;

private:
    friend void Read(DataNode node, BoundAction& action);

    Ref<Component> _target;
    ActionCall _call;
};

void Read(DataNode node, BoundAction& action);

}  // namespace brimbo
