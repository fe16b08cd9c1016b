#pragma once

namespace brimbo {

/// Registers the shop's components, and supplies the boxes' pictures, "Raw/UI/Icon/Box/<box id>".
void InstallShop();

}  // namespace brimbo
