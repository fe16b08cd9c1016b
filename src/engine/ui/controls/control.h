#pragma once

#include "engine/ui/widget.h"

namespace brimbo {

/// A finger or the mouse, as one control sees it.
struct Touch {
    /// In the control's own units.
    Vec2 point;
    /// The control's rectangle, in the same units.
    Box box;
    /// The pointer is on the control and nothing covers it there.
    bool over = true;
};

/// A widget that pointers work. It gets the presses on its rectangle and on whatever blocks below its object, and then
/// keeps that pointer until it lifts. One pointer works it at a time.
class Control : public Widget {
public:
    bool Catches(const Placement& placement, Vec2 pixel) const override { return placement.Contains(pixel); }

    virtual void OnPress(const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    virtual void OnRelease(const Touch&) {}
    /// The press ends without a release: a list took it over, or a popup covered the control.
    virtual void OnCancel() {}
    virtual void OnHover(bool /*over*/) {}
};

}  // namespace brimbo
