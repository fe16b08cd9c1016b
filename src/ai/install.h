#pragma once

namespace brimbo {

void InstallAI();

}  // namespace brimbo
