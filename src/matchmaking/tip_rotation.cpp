/*
 * Draws hint and marketing keys at random, moving on once enough seconds have added up.
 */
#include "matchmaking/tip_rotation.h"

#include <utility>

#include "base/random.h"

namespace brimbo {
namespace {

constexpr int MARKETING_EVERY = 3;

}  // namespace

void TipRotation::Start() {
    _tipIndex = Random::Range(0, TIP_COUNT);
    _key = "tip_" + std::to_string(_tipIndex);
    _tipTimer = 0;
    // From 2 the first change gives a hint; the second, at 3, gives a marketing line, as does 6.
    _tipCount = 2;
}

bool TipRotation::Advance(float seconds) {
    _tipTimer += seconds;
    // A refused draw leaves the timer full, so the next call draws at once.
    if (_tipTimer < TIP_SECONDS || !PickNext()) return false;
    _tipTimer = 0;
    ++_tipCount;
    return true;
}

/// False when it drew the last hint again; the next frame draws anew.
bool TipRotation::PickNext() {
    if (_tipCount % MARKETING_EVERY == 0) {
        _key = "marketing_" + std::to_string(Random::Range(0, MARKETING_COUNT));
        return true;
    }
    const int index = Random::Range(0, TIP_COUNT);
    if (std::exchange(_tipIndex, index) == index) return false;
    _key = "tip_" + std::to_string(index);
    return true;
}

}  // namespace brimbo
