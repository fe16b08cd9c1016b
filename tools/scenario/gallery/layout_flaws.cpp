#include "scenario/gallery/layout_flaws.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/layout/placing.h"
#include "engine/ui/text/text_block.h"

namespace brimbo {
namespace {

// In the window's own units, before a narrow screen scales all of it down.
constexpr float SMALLEST_TEXT = 18;
constexpr float SMALLEST_CONTROL = 64;
constexpr float ROUNDING = 0.5f;

/// A box on the screen that some object draws, in pixels.
struct Outline {
    const SceneObject* object;
    Box pixels;
};

bool Holds(const Box& outer, const Box& inner) {
    return Box{outer.min - ROUNDING, outer.max + ROUNDING}.Contains(inner);
}

/// A caption may sit across the foot of its button, but not stick out at its sides.
bool HoldsAcross(const Box& outer, const Box& inner) {
    return inner.min.x >= outer.min.x - ROUNDING && inner.max.x <= outer.max.x + ROUNDING;
}

class Inspector final : public PlacementVisitor {
public:
    bool Enter(Placement& placement) override {
        Frame(placement);
        if (const auto* label = placement.object->Get<Label>(); label && !label->Text().empty())
            Read(*label, placement);
        if (placement.object->Get<Control>()) Touch(placement);
        return true;
    }

    void Leave(const Placement& placement) override {
        for (auto* outlines : {&_frames, &_masks}) {
            if (!outlines->empty() && outlines->back().object == placement.object) outlines->pop_back();
        }
    }

    std::vector<std::string> flaws;

private:
    // The nearest panel, picture or control is what a text belongs to; a panel that clips is the mask of what it holds.
    void Frame(const Placement& placement) {
        const SceneObject& object = *placement.object;
        const auto* panel = object.Get<Panel>();
        if ((panel || object.Get<Image>() || object.Get<Control>()) && !object.Get<ScrollList>())
            _frames.push_back({placement.object, placement.toScreen.Bounds(placement.box)});
        if (panel && placement.clipsChildren) {
            const Box face = placement.box.Inside(panel->Shape().Rim());
            _masks.push_back({placement.object, placement.toScreen.Bounds(face)});
        }
    }

    void Read(const Label& label, const Placement& placement) {
        if (const float size = label.FittedSize(); size < SMALLEST_TEXT)
            Note(placement, fmt::format("shrinks \"{}\" to size {:.0f}", label.Text(), size));
        if (TextBlock(ReadPlain(label.Text())).Boxes() > 0)
            Note(placement, fmt::format("lacks a letter of \"{}\"", label.Text()));
        CheckOnScreen(placement);
        CheckInside(label, placement);
    }

    void CheckInside(const Label& label, const Placement& placement) {
        const Box inked = placement.toScreen.Bounds(label.Inked(placement.box));
        const Box seen = inked.Overlap(placement.clip);
        if (seen.Empty()) return;
        if (!Holds(placement.toScreen.Bounds(placement.box), inked))
            Note(placement, fmt::format("cannot fit \"{}\" into its box", label.Text()));
        if (!_frames.empty() && !HoldsAcross(_frames.back().pixels, seen))
            Note(placement, fmt::format("shows \"{}\" beyond {}", label.Text(), _frames.back().object->Path()));
        if (!_masks.empty() && !Holds(_masks.back().pixels, seen))
            Note(placement, fmt::format("shows \"{}\" over the rim of {}", label.Text(), _masks.back().object->Path()));
    }

    void Touch(const Placement& placement) {
        const Vec2 size = placement.box.Size();
        if (std::min(size.x, size.y) + ROUNDING < SMALLEST_CONTROL)
            Note(placement, fmt::format("is only {:.0f} by {:.0f} to press", size.x, size.y));
        CheckOnScreen(placement);
    }

    void CheckOnScreen(const Placement& placement) {
        const Box screen{Vec2(-ROUNDING), Canvas::ScreenSize() * Canvas::PixelsPerUnit() + ROUNDING};
        if (placement.object->GetInParent<ScrollList>()) return;
        if (!screen.Contains(placement.toScreen.Bounds(placement.box))) Note(placement, "reaches off the screen");
    }

    void Note(const Placement& placement, std::string_view flaw) {
        flaws.push_back(fmt::format("{} {}", placement.object->Path(), flaw));
    }

    std::vector<Outline> _frames;
    std::vector<Outline> _masks;
};

/// The panels that lie along the top of the screen, across at least half of it.
class HeaderFinder final : public PlacementVisitor {
public:
    bool Enter(Placement& placement) override {
        const Box pixels = placement.toScreen.Bounds(placement.box);
        const Vec2 screen = Canvas::ScreenSize() * Canvas::PixelsPerUnit();
        if (placement.object->Get<Panel>() && pixels.max.y + ROUNDING >= screen.y && pixels.Size().x * 2 >= screen.x)
            headers.push_back({placement.object, pixels});
        return true;
    }

    std::vector<Outline> headers;
};

template <class Visitor>
void WalkTopmost(Visitor& visitor) {
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (!canvas->InWorld()) Walk(*canvas, visitor);
        if (canvas->Modal() || canvas->Opaque()) break;
    }
}

/// The top of a figure on the screen, in pixels: the middle of its highest point.
std::optional<Vec2> TopOf(SceneObject& figure) {
    // Bones move only for a frame that is drawn.
    for (Animator* animator : figure.GetAllInChildren<Animator>()) animator->ApplyPose();
    const Camera* camera = Camera::Main();
    std::optional<Bounds> whole;
    for (ModelRenderer* model : figure.GetAllInChildren<ModelRenderer>()) {
        if (const auto bounds = model->WorldBounds()) whole = whole ? whole->Joined(*bounds) : *bounds;
    }
    if (!camera || !whole) return std::nullopt;
    const Vec3 top = camera->WorldToScreen({whole->Centre().x, whole->max.y, whole->Centre().z});
    return top.z > 0 ? std::optional(Vec2(top)) : std::nullopt;
}

}  // namespace

std::vector<std::string> LayoutFlaws() {
    Inspector inspector;
    WalkTopmost(inspector);
    return inspector.flaws;
}

std::vector<std::string> FigureFlaws(SceneObject& figure) {
    const auto top = TopOf(figure);
    if (!top) return {};
    HeaderFinder finder;
    WalkTopmost(finder);
    std::vector<std::string> flaws;
    for (const Outline& header : finder.headers) {
        if (header.pixels.Contains(*top))
            flaws.push_back(fmt::format("{} hides the top of {}", header.object->Path(), figure.Path()));
    }
    return flaws;
}

}  // namespace brimbo
