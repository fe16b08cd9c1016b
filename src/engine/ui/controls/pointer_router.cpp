/*
 * Follows each pointer from its press to its release and passes what happens to the control that
 * holds it. Presses that can no longer be served are cancelled before a frame's events are handled
 * in order. A press stays with its control even when the pointer leaves it, unless a scroll list
 * around the control takes it over. Hovering is tracked apart from presses and is for the mouse
 * alone.
 */
#include "engine/ui/controls/pointer_router.h"

#include "engine/ui/controls/hit_test.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/layout/placing.h"
#include "engine/ui/ui.h"

namespace brimbo {
namespace {

Touch TouchOn(const Control& control, Vec2 pixel) {
    const Placement placement = Place(control.Object()).value_or(Placement{});
    // Without a placement the box and transform are the defaults. Whether the pointer is over the
    // control is tested afresh each time, so a cover that has just appeared counts.
    return {placement.toScreen.Undo(pixel), placement.box, HitTest(pixel).control == &control};
}

void Wheel(const PointerEvent& event) {
    const Control* control = HitTest(event.position).control;
    auto* list = control ? control->Object().GetInParent<ScrollList>() : nullptr;
    if (list) list->Wheel(event.wheel.y);
}

}  // namespace

void PointerRouter::Route(const std::vector<PointerEvent>& events) {
    CancelUnreachable();
    for (const PointerEvent& event : events) {
        switch (event.kind) {
            case PointerEvent::Kind::DOWN: Down(event); break;
            case PointerEvent::Kind::MOVE: Move(event); break;
            case PointerEvent::Kind::UP: Up(event); break;
            case PointerEvent::Kind::WHEEL: Wheel(event); break;
        }
    }
}

void PointerRouter::Down(const PointerEvent& event) {
    // A pointer that comes down again without having lifted still has its old press, which is
    // cancelled before a new one begins.
    if (Control* lost = Take(event.id)) lost->OnCancel();
    Control* control = HitTest(event.position).control;
    // A press anywhere but on the focused field, even on nothing, takes the keyboard away.
    if (control != InputField::Focused()) InputField::DropFocus();
    if (!control || IsHeld(control)) return;
    _presses.push_back({event.id, control, event.position});
    control->OnPress(TouchOn(*control, event.position));
}

void PointerRouter::Move(const PointerEvent& event) {
    Press* press = Find(event.id);
    if (press && press->control) {
        // This may put the list in the control's place, so the drag below has to read the control
        // afterwards.
        YieldToList(*press, event.position);
        press->control->OnDrag(TouchOn(*press->control, event.position));
    } else if (event.id == PointerEvent::MOUSE) {
        Hover(HitTest(event.position).control);
    }
}

void PointerRouter::Up(const PointerEvent& event) {
    Hover(nullptr);
    // The press is taken off the list before the release runs, so whatever the button's action
    // does finds this pointer already free.
    if (Control* control = Take(event.id)) control->OnRelease(TouchOn(*control, event.position));
}

void PointerRouter::Hover(Control* control) {
    if (control == _hovered) return;
    if (_hovered) _hovered->OnHover(false);
    _hovered = control;
    if (control) control->OnHover(true);
}

void PointerRouter::YieldToList(Press& press, Vec2 pixel) {
    auto* list = press.control->Object().GetInParent<ScrollList>();
    // Also ends here when the control is itself a held list, or when another finger already drags
    // the list.
    if (!list || IsHeld(list)) return;
    if (std::abs(pixel.y - press.start.y) < Ui::DragThreshold()) return;
    Hover(nullptr);
    press.control->OnCancel();
    press.control = list;
    // Grips the list at the present pixel, not where the press began, so the content does not jump
    // by the drag threshold.
    list->OnPress(TouchOn(*list, pixel));
}

void PointerRouter::CancelUnreachable() {
    std::erase_if(_presses, [](const Press& press) {
        Control* control = press.control;
        if (control && control->IsShown() && !IsBeneathModal(control->Object())) return false;
        // A control hidden or covered in mid-press still hears of the end; one that no longer
        // exists just loses its entry.
        if (control) control->OnCancel();
        return true;
    });
}

PointerRouter::Press* PointerRouter::Find(int pointer) {
    const auto press = std::ranges::find(_presses, pointer, &Press::pointer);
    return press != _presses.end() ? &*press : nullptr;
}

Control* PointerRouter::Take(int pointer) {
    const Press* press = Find(pointer);
    // Read before the erase, which leaves the found press invalid.
    Control* control = press ? press->control.Get() : nullptr;
    std::erase_if(_presses, [&](const Press& each) { return each.pointer == pointer; });
    return control && control->IsShown() ? control : nullptr;
}

bool PointerRouter::IsHeld(const Control* control) const {
    return std::ranges::any_of(_presses, [&](const Press& press) { return press.control == control; });
}

}  // namespace brimbo
