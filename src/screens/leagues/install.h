#pragma once

namespace brimbo {

void InstallLeagues();

}  // namespace brimbo
