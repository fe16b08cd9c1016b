#include "scenario/monkey/sights.h"

#include <ranges>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/placing.h"
#include "foundation/text/string_manager.h"

namespace brimbo {

std::vector<SceneObject*> Sights::Windows() {
    std::vector<SceneObject*> windows;
    for (const Canvas* canvas : Canvas::InOrder()) {
        const SceneObject* parent = canvas->Object().Parent();
        const bool nested = parent && parent->GetInParent<Canvas>();
        if (!canvas->InWorld() && !nested) windows.push_back(&canvas->Object());
    }
    return windows;
}

std::vector<SceneObject*> Sights::Controls() {
    std::vector<SceneObject*> controls;
    const std::vector<Canvas*> canvases = Canvas::InOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        for (const Control* control : canvas->Object().GetAllInChildren<Control>()) {
            if (control->Object().GetInParent<Canvas>() == canvas) controls.push_back(&control->Object());
        }
        if (canvas->Modal()) break;
    }
    return controls;
}

std::string Sights::NameOf(const SceneObject& control) {
    const SceneObject& window = control.GetInParent<Canvas>()->Object();
    if (&window == &control) return window.Name();
    return fmt::format("{}/{}/{}", window.Name(), control.Parent()->Name(), control.Name());
}

std::vector<SceneObject*> Sights::Answers(std::string_view key, std::string_view button) {
    std::vector<SceneObject*> buttons;
    for (SceneObject* window : Windows()) {
        if (window->Name() != "OkCancelUI") continue;
        if (window->Find("Message")->Get<Label>()->Text() == StringManager::GetString(key)) {
            buttons.push_back(window->Find(button));
        }
    }
    return buttons;
}

bool Sights::Covers(SceneObject& object, Vec2 pixel) {
    const std::optional<Placement> placement = Place(object);
    return placement && placement->Contains(pixel);
}

}  // namespace brimbo
