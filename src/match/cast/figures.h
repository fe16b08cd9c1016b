// The figures of the cast, wherever they stand.
#pragma once

#include <string>

namespace brimbo {

class Animator;
class Template;

/// The default skin's when there is none of that id: the server's catalogue may be newer than this client's models.
const Template& FigureOf(const std::string& skinID);

/// From now on the figure cheers whenever it stands still, or hangs its head, or shrugs. `lead` is its side's, in goals.
void ActResult(Animator& figure, int lead);

}  // namespace brimbo
