#pragma once

#include "match/player/player.h"

namespace brimbo {

/// Orders characters by their goals, most first.
struct GoalSort {
    /// -1 when `x` has more, 1 when `y` has, else 0.
    static int Compare(const Player& x, const Player& y) {
        return (x.GoalCount() < y.GoalCount()) - (x.GoalCount() > y.GoalCount());
    }
    bool operator()(const Player* x, const Player* y) const { return Compare(*x, *y) < 0; }
};

}  // namespace brimbo
