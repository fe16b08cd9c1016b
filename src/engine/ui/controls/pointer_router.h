#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/controls/control.h"

namespace brimbo {

/// Hands each finger and the mouse to the control that it came down on.
class PointerRouter {
public:
    /// Once a frame. Every event is tested against the windows as the one before it left them, so of two presses in
    /// one frame, the second already meets the popup that the first opened.
    void Route(const std::vector<PointerEvent>& events);

private:
    struct Press {
        int pointer;
        Ref<Control> control;
        Vec2 start;
    };

    void Down(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Up(const PointerEvent& event);
    void Hover(Control* control);
    /// A press on a list's button that travels along the list becomes a drag of the list.
    void YieldToList(Press& press, Vec2 pixel);
    void CancelUnreachable();
    Press* Find(int pointer);
    /// Ends the pointer's press and returns its control, if that is still on show.
    Control* Take(int pointer);
    bool IsHeld(const Control* control) const;

    std::vector<Press> _presses;
    Ref<Control> _hovered;
};

}  // namespace brimbo
