#pragma once

#include "scenario/gallery.h"

namespace brimbo {

/// Every skin: together in their own colours and in each side's, as portraits, and each from all round.
void TakeSkins(const Gallery& gallery);
/// Strips of frames from every move, skill and celebration.
void TakeMoves(const Gallery& gallery);

}  // namespace brimbo
