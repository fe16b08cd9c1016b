#pragma once

#include "base/data_node.h"
#include "track.h"

namespace brimbo::synth {

/// Makes the sound that a recipe describes (see docs/sound.md). The same recipe always gives the same samples.
Track Cook(DataNode recipe, DataNode instruments);

}  // namespace brimbo::synth
