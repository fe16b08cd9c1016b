/*
 * Searches the shown canvases from the top down for a default button that a hit test at its own
 * centre leads back to, and presses that one alone.
 */
#include "engine/ui/controls/default_button.h"

#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/hit_test.h"
#include "engine/ui/layout/placing.h"

namespace brimbo {
namespace {

bool IsInReach(const Button& button) {
    const auto placement = button.IsShown() ? Place(button.Object()) : std::nullopt;
    // Another control over the centre, or a modal canvas above, rules the button out, while its
    // own graphics still lead to it.
    return placement && HitTest(placement->toScreen * placement->box.Centre()).control == &button;
}

}  // namespace

void PressDefaultButton() {
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        for (Button* button : canvas->Object().GetAllInChildren<Button>()) {
            if (button->IsDefault() && IsInReach(*button)) return button->Press();
        }
    }
}

}  // namespace brimbo
