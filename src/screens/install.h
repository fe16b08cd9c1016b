#pragma once

namespace brimbo {

void InstallScreens();

}  // namespace brimbo
