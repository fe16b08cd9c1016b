/*
 * Fingers are turned into pad input, while tint and squash are read back from the shared button
 * state, so keys and the gamepad move the picture too.
 */
#include "engine/ui/controls/touch_button.h"

#include "engine/scene/palette.h"
#include "engine/scene/schema.h"

namespace brimbo {
namespace {

/// A thumb is on the button a little before it is on its picture.
constexpr float GENEROSITY = 1.12f;
constexpr float SQUASH = 0.12f;

}  // namespace

void TouchButton::Describe(Schema& schema) {
    schema.Field("button", &TouchButton::ReadButton)
        .Field("sprite", &TouchButton::_sprite)
        .Field("idleColor", &TouchButton::_idleColor)
        .Field("busyColor", &TouchButton::_busyColor);
}

void TouchButton::ReadButton(DataNode node) {
    _button = node.Choice<PadButton>({"A", "B", "X", "Y"});
}

bool TouchButton::Catches(const Placement& placement, Vec2 pixel) const {
    // The radius comes from the width alone: a box 100 units wide catches up to 56 units from its
    // centre.
    return Length(placement.toScreen.Undo(pixel) - placement.box.Centre()) <= placement.box.Size().x / 2 * GENEROSITY;
}

void TouchButton::Animate(Placement& placement) const {
    const bool down = Input::State(_button).held;
    if (_sprite) _sprite->Tint(down ? _busyColor : _idleColor);
    _squash.Target(down);
    placement.Move({0, 0}, 0, Vec2(1 - SQUASH * _squash.Value()));
}

void TouchButton::Hold(bool held) {
    // Release, cancel and hide may all follow one press, so only a change is sent.
    if (held != _held) Input::Send(PadSource::TOUCH, _button, held);
    _held = held;
}

}  // namespace brimbo
