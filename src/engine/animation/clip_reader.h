#pragma once

#include "base/data_node.h"
#include "engine/animation/controller.h"

namespace brimbo {

/// Fills in the controller's clips and bones from the "poses" and "clips" of the files that `description` includes,
/// and then from its own.
void ReadClips(DataNode description, AnimatorController& controller);

}  // namespace brimbo
