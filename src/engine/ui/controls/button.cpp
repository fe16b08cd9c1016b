/*
 * Turns a pointer's release, or a direct call to Press, into the button's action and signal, while
 * two springs, for pressing and hovering, shape how its look moves.
 */
#include "engine/ui/controls/button.h"

#include "base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui.h"

namespace brimbo {
namespace {

// In units, so that a wide row and a small icon give way by the same amount.
const Vec2 SQUASH(-5, -8);
const Vec2 SWELL(4, 3);
constexpr float SINK = 3;

}  // namespace

void Button::Describe(Schema& schema) {
    schema.Field("action", &Button::_action)
        .Field("interactable", &Button::_interactable)
        .Field("default", &Button::_default)
        .Field("sound", &Button::_sound)
        .Field("moves", &Button::_moves);
}

void Button::Animate(Placement& placement) const {
    if (!_moves || placement.box.Empty()) return;
    const float squash = _squash.Value();
    const Vec2 growth = SQUASH * squash + SWELL * _swell.Value();
    // Dividing by the box's size turns units into a scale: fully squashed, a 100 by 40 button is
    // scaled by 0.95 and 0.8. An empty box would mean dividing by zero, hence the early return.
    placement.Move({0, -SINK * squash}, 0, 1.0f + growth / placement.box.Size());
}

void Button::OnRelease(const Touch& touch) {
    _squash.Target(0);
    if (touch.over) Press();
}

void Button::Press() {
    if (!_interactable) return;
    Log::Debug("pressed {}", Object().Path());
    if (_sound) Ui::ClickSound().Raise();
    Act();
    _clicked.Raise();
}

void Button::OnHide() {
    // Fresh springs rest at 0, so a button hidden in mid-press is not still moving when it is
    // shown again.
    _squash = {};
    _swell = {};
}

}  // namespace brimbo
