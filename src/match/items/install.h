#pragma once

namespace brimbo {

void InstallItems();

}  // namespace brimbo
