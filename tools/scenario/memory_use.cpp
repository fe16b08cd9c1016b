/*
 * Asks glibc for the heap in use, mapped blocks included, and the kernel for the peak resident
 * size.
 */
#include "scenario/memory_use.h"

#include <malloc.h>
#include <sys/resource.h>

namespace brimbo {

size_t HeapKilobytes() {
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace brimbo
