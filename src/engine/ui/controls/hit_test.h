#pragma once

#include "engine/ui/controls/control.h"

namespace brimbo {

struct Hit {
    /// The topmost object that stops a pointer there, or else the modal canvas that does. Null over the bare world.
    SceneObject* object = nullptr;
    /// The nearest control at or above that object.
    Control* control = nullptr;
};

/// At a pixel, counted from the window's bottom left corner.
Hit HitTest(Vec2 pixel);

/// Whether a modal canvas lies above the object's own.
bool IsBeneathModal(const SceneObject& object);

}  // namespace brimbo
