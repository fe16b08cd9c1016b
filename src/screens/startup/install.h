#pragma once

namespace brimbo {

/// Registers the title scene and its windows.
void InstallStartup();

}  // namespace brimbo
