/*
 * Finds what a pixel lands on by walking the shown canvases from the top down, and stops at the
 * first that catches it or is modal. Within a canvas, the visitor notes the last object that
 * catches the pixel, and the search for a control then climbs from there. The canvas order also
 * tells whether an object is cut off by a modal canvas above it.
 */
#include "engine/ui/controls/hit_test.h"

#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/placing.h"

namespace brimbo {
namespace {

class HitVisitor final : public PlacementVisitor {
public:
    explicit HitVisitor(Vec2 pixel) : _pixel(pixel) {}

    bool Enter(Placement& placement) override {
        if (!placement.solid) return false;
        ForEachWidget(*placement.object, [&](const Widget& widget) {
            // A later catch replaces an earlier one, so the object entered last wins.
            if (widget.Catches(placement, _pixel)) topmost = placement.object;
        });
        return true;
    }

    SceneObject* topmost = nullptr;

private:
    Vec2 _pixel;
};

Control* NearestControl(const SceneObject& object) {
    if (auto* control = object.Get<Control>(); control && control->Enabled()) return control;
    // The climb ends at the canvas, so a control outside it is not found. The object needs a
    // canvas at or above it, as the parent is used unchecked.
    return object.Get<Canvas>() ? nullptr : NearestControl(*object.Parent());
}

}  // namespace

Hit HitTest(Vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        HitVisitor visitor(pixel);
        Walk(*canvas, visitor);
        if (visitor.topmost) return {visitor.topmost, NearestControl(*visitor.topmost)};
        if (canvas->Modal()) return {&canvas->Object()};
    }
    return {};
}

bool IsBeneathModal(const SceneObject& object) {
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    const auto own = std::ranges::find(canvases, object.GetInParent<Canvas>());
    // Starts one past the object's own canvas, whose being modal does not count. With A, B and C
    // from the bottom up and B modal, only objects in A are beneath it.
    return own != canvases.end() && std::any_of(own + 1, canvases.end(), std::mem_fn(&Canvas::Modal));
}

}  // namespace brimbo
