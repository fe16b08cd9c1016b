/*
 * Drives one button's picture, tint and cooldown ring from the values it is given; it reads no
 * input itself.
 */
#include "match/hud/pad_button_ui.h"

#include "engine/scene/schema.h"
#include "engine/ui/controls/touch_button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/group.h"

namespace brimbo {

void PadButtonUI::Describe(Schema& schema) {
    schema.Field("sprite", &PadButtonUI::_sprite)
        .Field("caption", &PadButtonUI::_caption)
        .Field("disable", &PadButtonUI::_disable)
        .Field("coolTime", &PadButtonUI::_coolTime)
        .Field("enableColor", &PadButtonUI::_enableColor);
}

void PadButtonUI::OnCreate() {
    _control = Object().Get<TouchButton>();
    _look = Object().Get<Group>();
}

void PadButtonUI::Show(const Face& face) {
    // The sprite alone decides whether anything changes, so two faces that share a sprite would
    // keep the first caption.
    if (_sprite->Source() == face.sprite) return;
    _sprite->Source(face.sprite);
    _caption->Key(face.caption);
}

void PadButtonUI::Usable(bool usable) {
    const Color color = usable ? _enableColor : _disableColor;
    _control->IdleColor(color);
    _control->BusyColor(color);
    _disable->SetActive(!usable);
}

void PadButtonUI::CoolDown(float left, float total) {
    const bool cooling = left > 0;
    Usable(!cooling);
    _coolTime->Object().SetActive(cooling);
    // The range runs backwards so that the ring fills as time runs out: with 1 of 4 seconds left
    // it is at 0.75.
    if (cooling) _coolTime->FillAmount(InverseLerp(total, 0, left));
}

void PadButtonUI::Reveal(bool shown) {
    // Only the alpha changes; the object stays active.
    _look->Alpha(shown ? 1 : 0);
}

}  // namespace brimbo
