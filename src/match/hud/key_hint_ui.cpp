/*
 * Checks the active input device each frame to swap between the key and gamepad hints, and fires
 * the bound action on a press of the configured button.
 */
#include "match/hud/key_hint_ui.h"

#include "engine/scene/schema.h"
#include "foundation/popups/popup_manager.h"

namespace brimbo {

void KeyHintUI::Describe(Schema& schema) {
    schema.Field("keyboard", &KeyHintUI::_keyboard)
        .Field("gamepad", &KeyHintUI::_gamepad)
        .Field("button", &KeyHintUI::ReadButton)
        .Field("action", &KeyHintUI::_action);
}

void KeyHintUI::ReadButton(DataNode node) {
    _button = node.Choice<PadButton>({"A", "B", "X", "Y"});
}

void KeyHintUI::OnUpdate() {
    FollowDevice();
    if (!_button || !Input::State(*_button).pressed) return;
    // A press made while a popup is open or loading is dropped, not kept for later.
    if (PopupManager::GetCount() == 0 && !PopupManager::IsLoading()) _action.Invoke();
}

void KeyHintUI::FollowDevice() {
    const InputDevice device = Input::ActiveDevice();
    // Empty at first, so the first call always differs and sets the hints.
    if (std::exchange(_shownFor, device) == device) return;
    // Whoever has a mouse has a keyboard, and plays better with it.
    _keyboard->SetActive(device == InputDevice::KEYBOARD || device == InputDevice::MOUSE);
    if (_gamepad) _gamepad->SetActive(device == InputDevice::GAMEPAD);
}

}  // namespace brimbo
