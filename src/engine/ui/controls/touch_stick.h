#pragma once

#include "engine/ui/controls/control.h"

namespace brimbo {

/// The virtual stick, which feeds Input::Stick. Its object is the base: that jumps to wherever a finger lands in the
/// active area, and otherwise rests in its rectangle, where the knob mirrors the keys and the gamepad.
class TouchStick : public Control {
public:
    static void Describe(Schema& schema);

    /// In per cent of the window, from the bottom left. An empty one also lets go of the finger.
    const Box& ActiveArea() const { return _area; }
    void ActiveArea(const Box& area);

    bool Catches(const Placement& placement, Vec2 pixel) const override;
    void Animate(Placement& placement) const override;
    void OnPress(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnRelease(const Touch&) override { OnCancel(); }
    void OnCancel() override;

protected:
    void OnHide() override { OnCancel(); }

private:
    Box _area{{0, 0}, {50, 75}};
    Ref<SceneObject> _knob;
    /// How far the knob travels, in units.
    float _reach = 64;
    float _restAlpha = 0.7f;
    /// Where the base is while a finger holds it.
    std::optional<Vec2> _centre;
};

}  // namespace brimbo
