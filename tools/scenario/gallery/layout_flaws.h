#pragma once

#include <string>
#include <vector>

namespace brimbo {

/// What is wrong with the topmost windows, as far as measuring can tell: a text squeezed too small to read, a letter
/// that no font has, a text or control off the screen, a control too small for a finger. One line for each.
std::vector<std::string> LayoutFlaws();

}  // namespace brimbo
