#pragma once

namespace brimbo {

void InstallWidgets();

}  // namespace brimbo
