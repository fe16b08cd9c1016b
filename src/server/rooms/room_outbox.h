#pragma once

#include "protocol/rooms/room_link.h"

namespace brimbo::server {

/// Chosen by the transport; it may come up again once its connection has ended.
using ClientId = uint32_t;

/// All that the room logic knows of the network. Neither call may call back into the logic.
class RoomOutbox {
public:
    virtual ~RoomOutbox() = default;

    virtual void Send(ClientId client, PacketView packet, Delivery delivery) = 0;
    virtual void Drop(ClientId client) = 0;
};

}  // namespace brimbo::server
