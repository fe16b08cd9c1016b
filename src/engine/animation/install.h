#pragma once

namespace brimbo {

void InstallAnimation();

}  // namespace brimbo
