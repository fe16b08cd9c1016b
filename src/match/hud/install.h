#pragma once

namespace brimbo {

/// Registers the widgets of the play screen.
void InstallHud();

}  // namespace brimbo
