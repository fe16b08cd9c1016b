#pragma once

namespace brimbo {

/// Delivers the game backend's answers at the start of each frame.
void InstallBackend();

}  // namespace brimbo
