/*
 * A new state reaches the look first, then the action and the signal, so both of these find it
 * already set.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/schema.h"

namespace brimbo {

void Toggle::Describe(Schema& schema) {
    Button::Describe(schema);
    schema.Field("on", &Toggle::_on).Field("onLook", &Toggle::_onLook);
}

void Toggle::IsOn(bool on) {
    if (on == _on) return;
    _on = on;
    ShowState();
    _action.Invoke(on ? "true" : "false");
    _changed.Raise(on);
}

void Toggle::ShowState() {
    if (_onLook) _onLook->SetActive(_on);
}

}  // namespace brimbo
