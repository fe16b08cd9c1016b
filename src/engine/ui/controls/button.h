#pragma once

#include "base/signal.h"
#include "engine/scene/action.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/spring.h"

namespace brimbo {

/// Squashes while pressed, and runs its action when the pointer lifts on it. The graphics on and below its object are
/// its look.
class Button : public Control {
public:
    static void Describe(Schema& schema);

    /// A button that is not interactable looks dull, and still stops pointers.
    bool Interactable() const { return _interactable; }
    void Interactable(bool interactable) { _interactable = interactable; }
    /// Whether the confirm key may press it. See PressDefaultButton.
    bool IsDefault() const { return _default; }
    /// As a click on it does.
    void Press();
    /// For code that listens rather than being named in the template.
    Signal<>& Clicked() { return _clicked; }

    void Adjust(Placement& placement) const override { placement.dull |= !_interactable; }
    void Animate(Placement& placement) const override;
    void OnPress(const Touch&) override { _squash.Target(_interactable); }
    void OnDrag(const Touch& touch) override { _squash.Target(_interactable && touch.over); }
    void OnRelease(const Touch& touch) override;
    void OnCancel() override { _squash.Target(0); }
    void OnHover(bool over) override { _swell.Target(_interactable && over); }

protected:
    void OnHide() override;
    virtual void Act() { _action.Invoke(); }

    BoundAction _action;

private:
    Signal<> _clicked;
    Spring _squash;
    Spring _swell;
    bool _interactable = true;
    bool _default = false;
    bool _sound = true;
    bool _moves = true;
};

}  // namespace brimbo
