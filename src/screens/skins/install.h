#pragma once

namespace brimbo {

void InstallSkins();

}  // namespace brimbo
