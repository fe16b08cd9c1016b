#pragma once

#include "protocol/rooms/room_link.h"

namespace brimbo::server {

/// The room service without a socket or a thread. It speaks the same messages, answers by the next frame and takes
/// its time from the frames of its clients, so a headless match plays out the same way every time.
class LocalRoomServer {
public:
    LocalRoomServer();
    ~LocalRoomServer();  // its links then read as closed

    std::unique_ptr<RoomLink> Connect();
    size_t RoomCount() const;

private:
    class Switchboard;
    class Link;

    std::shared_ptr<Switchboard> _switchboard;
};

}  // namespace brimbo::server
