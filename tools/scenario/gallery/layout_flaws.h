#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace brimbo {

/// What is wrong with the topmost windows, as far as measuring can tell: a text squeezed too small to read, a letter
/// that no font has, a text or control off the screen, a control too small for a finger. One line for each.
std::vector<std::string> LayoutFlaws();
/// A line when the main camera shows the top of that figure of the world behind a header of the topmost windows: a
/// panel along the top of the screen.
std::vector<std::string> FigureFlaws(SceneObject& figure);

}  // namespace brimbo
