#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/spring.h"
#include "engine/ui/graphics/graphic.h"

namespace brimbo {

class DataNode;

/// One of the pad's round buttons, which feeds Input::State. It goes down for its key and the gamepad too.
class TouchButton : public Control {
public:
    static void Describe(Schema& schema);

    /// The tints of its sprite while it is up and while it is down.
    Color IdleColor() const { return _idleColor; }
    void IdleColor(Color color) { _idleColor = color; }
    Color BusyColor() const { return _busyColor; }
    void BusyColor(Color color) { _busyColor = color; }

    bool Catches(const Placement& placement, Vec2 pixel) const override;
    void Animate(Placement& placement) const override;
    void OnPress(const Touch&) override { Hold(true); }
    void OnRelease(const Touch&) override { Hold(false); }
    void OnCancel() override { Hold(false); }

protected:
    void OnHide() override { Hold(false); }

private:
    void ReadButton(DataNode node);
    void Hold(bool held);

    PadButton _button = PadButton::A;
    Ref<Graphic> _sprite;
    Color _idleColor;
    Color _busyColor;
    bool _held = false;
    mutable Spring _squash;
};

}  // namespace brimbo
