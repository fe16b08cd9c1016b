#include "engine/ui/controls/touch_stick.h"

#include "engine/input/input.h"
#include "engine/os/screen.h"
#include "engine/scene/schema.h"

namespace brimbo {
namespace {

/// A resting thumb wanders by about this share of the reach.
constexpr float DEAD_ZONE = 0.12f;
constexpr float PER_CENT = 100;

}  // namespace

void TouchStick::Describe(Schema& schema) {
    schema.Field("knob", &TouchStick::_knob)
        .Field("reach", &TouchStick::_reach)
        .Field("restAlpha", &TouchStick::_restAlpha);
}

void TouchStick::ActiveArea(const Box& area) {
    _area = area;
    if (area.Empty()) OnCancel();
}

bool TouchStick::Catches(const Placement&, Vec2 pixel) const {
    return _area.Contains(pixel * PER_CENT / Vec2(Screen::Width(), Screen::Height()));
}

void TouchStick::Animate(Placement& placement) const {
    const Vec2 push = Input::KeyAxes() != Vec2(0) ? Normalized(Input::KeyAxes()) : Input::Stick();
    if (_knob) _knob->LocalPosition(Vec3(push * _reach, 0));
    if (_centre) placement.Move(*_centre - placement.box.Centre(), 0, Vec2(1));
    if (!_centre && push == Vec2(0)) placement.alpha *= _restAlpha;
}

void TouchStick::OnPress(const Touch& touch) {
    if (!_area.Empty()) _centre = touch.point;
}

void TouchStick::OnDrag(const Touch& touch) {
    if (!_centre) return;
    const Vec2 pull = touch.point - *_centre;
    // The base trails a finger that runs on, so that turning round never takes a long way back.
    if (Length(pull) > _reach) _centre = touch.point - Normalized(pull) * _reach;
    Input::Send(PadSource::TOUCH, Normalized(pull) * InverseLerp(DEAD_ZONE, 1, Length(pull) / _reach));
}

void TouchStick::OnCancel() {
    if (_centre) Input::Send(PadSource::TOUCH, Vec2(0));
    _centre.reset();
}

}  // namespace brimbo
