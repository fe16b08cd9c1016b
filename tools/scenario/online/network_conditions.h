#pragma once

#include "base/random.h"

namespace brimbo {

/// What happens to a packet on its way, in each direction. A round trip of 150 ms is a delay of 0.075.
struct NetworkConditions {
    float delay = 0;   // seconds
    float jitter = 0;  // up to this many seconds more or less
    float loss = 0;    // 0..1
    uint64_t seed = 1;

    float DrawDelay(RandomStream& random) const { return delay + random.Range(-jitter, jitter); }
    bool DrawLoss(RandomStream& random) const { return random.Value() < loss; }
};

/// The worst that a match is expected to hold up under.
inline constexpr NetworkConditions POOR_NETWORK{0.075f, 0.02f, 0.05f};

}  // namespace brimbo
