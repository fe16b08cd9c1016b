#pragma once

#include <string_view>

#include "protocol/rooms/room_link.h"

namespace brimbo {

/// Connects to the room server at "host:port". Throws std::invalid_argument for any other form of address.
RoomConnector UdpConnector(std::string_view address);

}  // namespace brimbo
