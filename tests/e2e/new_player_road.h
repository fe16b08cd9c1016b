#pragma once

#include "scenario/front_end.h"

namespace brimbo {

/// A new player's first visit, from the logo through every kind of payment and purchase. They answer each popup with
/// OK, and do again what failed without the offer of a retry. Luck is fixed, so every walk earns the same.
/// Throws when they do not get through.
void WalkNewPlayerRoad(FrontEnd& game);

/// For the game that walks it: in Japan, where there is one more gift to collect.
SandboxOptions NewPlayerDevice();

}  // namespace brimbo
