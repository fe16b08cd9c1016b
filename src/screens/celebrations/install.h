#pragma once

namespace brimbo {

void InstallCelebrations();

}  // namespace brimbo
