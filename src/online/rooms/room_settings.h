#pragma once

#include "protocol/rooms/room_link.h"

namespace brimbo {

struct RoomSettings {
    /// States leave at the lower of these two rates, per second. Calls never wait: they leave at the end of their
    /// frame.
    int sendRate = 20;
    int serializationRate = 10;
    LinkPatience patience = {};
};

}  // namespace brimbo
