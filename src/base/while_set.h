#pragma once

#include <utility>

namespace brimbo {

/// Runs `work` with `flag` raised, then gives the flag back what it held, so that an answer given inside another's
/// still tells its own kind.
template <class Work>
void WhileSet(bool& flag, Work&& work) {
    const bool outer = std::exchange(flag, true);
    std::forward<Work>(work)();
    flag = outer;
}

}  // namespace brimbo
