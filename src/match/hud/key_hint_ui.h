#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace brimbo {

class DataNode;

/// Shows the key or the gamepad button that works a control, whichever the player is using; on a touch screen, neither.
/// Given a `button` and an `action`, it also runs the action when that button goes down.
class KeyHintUI : public Component {
public:
    static void Describe(Schema& schema);

private:
    void OnShow() override { FollowDevice(); }
    void OnUpdate() override;
    void ReadButton(DataNode node);
    void FollowDevice();

    Ref<SceneObject> _keyboard;
    Ref<SceneObject> _gamepad;  ///< May be left out.
    std::optional<InputDevice> _shownFor;
    std::optional<PadButton> _button;
    BoundAction _action;
};

}  // namespace brimbo
