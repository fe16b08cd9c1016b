#pragma once

namespace brimbo {

void InstallLobby();

}  // namespace brimbo
