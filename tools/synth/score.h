#pragma once

#include <vector>

#include "base/data_node.h"

namespace brimbo::synth {

struct Note {
    int step = 0;
    int steps = 1;
    /// Hz; 1 for a drum hit, which leaves the tone its own pitch.
    float pitch = 1;
    float gain = 1;
};

/// Written as one word for each step: a note ("F#4"), a chord ("C4+E4"), a hit ("x", or "o" for a soft one), a rest
/// (".") or a tie ("-"). Bar lines ("|") are for the eye. A list of texts is read as one.
struct Score {
    std::vector<Note> notes;
    int steps = 0;
};

void Read(DataNode node, Score& score);

}  // namespace brimbo::synth
