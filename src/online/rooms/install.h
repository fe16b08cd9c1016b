#pragma once

namespace brimbo {

/// Registers the network components and gives the room client its places in the frame.
void InstallRooms();

}  // namespace brimbo
