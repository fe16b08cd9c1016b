#pragma once

#include "protocol/rooms/room_link.h"
#include "scenario/online/network_conditions.h"

namespace brimbo {

/// Puts a bad network in front of a LocalRoomServer's link, in game time and the same on every run.
/// States are delayed, reordered and lost; a lost reliable packet arrives a round trip late and holds up the rest.
std::unique_ptr<RoomLink> MakeLossyLink(std::unique_ptr<RoomLink> link, NetworkConditions conditions);

}  // namespace brimbo
