#pragma once

#include <string>

namespace brimbo {

/// "Hand.L" for "Hand.R", and the other way round. A bone on neither side is its own twin.
inline std::string TwinOf(std::string bone) {
    if (bone.ends_with(".L") || bone.ends_with(".R")) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

}  // namespace brimbo
