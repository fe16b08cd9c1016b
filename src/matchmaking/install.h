#pragma once

namespace brimbo {

/// Registers the windows on the way into a match.
void InstallMatchmaking();

}  // namespace brimbo
