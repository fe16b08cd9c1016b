#pragma once

namespace brimbo {

/// Registers the options and the windows about the player's account.
void InstallAccount();

}  // namespace brimbo
