#pragma once

namespace brimbo {

void InstallStaff();

}  // namespace brimbo
