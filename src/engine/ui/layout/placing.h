// Works out where the objects of the canvases are. Nothing is kept between calls, so nothing is ever out of date.
#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/widget.h"

namespace brimbo {

class Canvas;

/// Hears of each active object of a canvas in drawing order.
class PlacementVisitor {
public:
    virtual ~PlacementVisitor() = default;

    /// May change the placement that the children start from; false skips them.
    virtual bool Enter(Placement& placement) = 0;
    virtual void Leave(const Placement&) {}
};

void Walk(const Canvas& canvas, PlacementVisitor& visitor);

/// One object at rest, active or not. None when it is on no canvas.
std::optional<Placement> Place(SceneObject& object);

/// The size that an object takes when offered `room`.
Vec2 Measure(const SceneObject& object, Vec2 room);

template <class Visit>
void ForEachWidget(const SceneObject& object, Visit&& visit) {
    for (const auto& component : object.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->Enabled()) visit(*widget);
    }
}

}  // namespace brimbo
