#include "scenario/gallery/layout_flaws.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/placing.h"
#include "engine/ui/text/typeface.h"

namespace brimbo {
namespace {

// In the window's own units, before a narrow screen scales all of it down.
constexpr float SMALLEST_TEXT = 18;
constexpr float SMALLEST_CONTROL = 64;
constexpr float ROUNDING = 0.5f;

bool HasGlyph(const Letter& letter) {
    return letter.code == U'\n' || Typeface::For(letter).Has(letter.code);
}

class Inspector final : public PlacementVisitor {
public:
    bool Enter(Placement& placement) override {
        if (const auto* label = placement.object->Get<Label>(); label && !label->Text().empty())
            Read(*label, placement);
        if (placement.object->Get<Control>()) Touch(placement);
        return true;
    }

    std::vector<std::string> flaws;

private:
    void Read(const Label& label, const Placement& placement) {
        if (const float size = label.FittedSize(); size < SMALLEST_TEXT)
            Note(placement, fmt::format("shrinks \"{}\" to size {:.0f}", label.Text(), size));
        if (!std::ranges::all_of(ReadPlain(label.Text()), HasGlyph))
            Note(placement, fmt::format("lacks a letter of \"{}\"", label.Text()));
        CheckOnScreen(placement);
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
};

}  // namespace

std::vector<std::string> LayoutFlaws() {
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    Inspector inspector;
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (!canvas->InWorld()) Walk(*canvas, inspector);
        if (canvas->Modal() || canvas->Opaque()) break;
    }
    return inspector.flaws;
}

}  // namespace brimbo
