#pragma once

#include <cstddef>

namespace brimbo {

/// What the process has allocated and not freed. A sanitizer brings a heap of its own, which this does not see.
size_t HeapKilobytes();
/// The most that it has had in memory at once.
double PeakMegabytes();

}  // namespace brimbo
