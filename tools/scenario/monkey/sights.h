// What the monkey sees of the windows.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"

namespace brimbo {

class SceneObject;

namespace Sights {

/// The outermost canvases on the screen, bottom first.
std::vector<SceneObject*> Windows();
/// The controls on show that lie beneath no modal window.
std::vector<SceneObject*> Controls();
/// "ShopUI/WorldBox/Buy": the window, the parent and the control. The rows of a list share theirs.
std::string NameOf(const SceneObject& control);

/// The button of that name in each open OK/Cancel popup that has the text of this key.
std::vector<SceneObject*> Answers(std::string_view key, std::string_view button);
/// Whether that pixel is on the object, covered or not.
bool Covers(SceneObject& object, Vec2 pixel);

}  // namespace Sights
}  // namespace brimbo
