#pragma once

#include "server/rooms/room_service.h"

namespace brimbo::server {

/// The room service without a socket or a thread. It speaks the same messages, answers by the next frame and takes
/// its time from the frames of its clients, so a headless match plays out the same way every time.
class LocalRoomServer {
public:
    explicit LocalRoomServer(TicketReader tickets = {}, const RoomServerLimits& limits = {});
    ~LocalRoomServer();  // its links then read as closed

    /// Each link comes from an address of its own unless it is given one.
    std::unique_ptr<RoomLink> Connect(std::optional<uint32_t> address = std::nullopt);
    size_t RoomCount() const;

private:
    class Switchboard;
    class Link;

    std::shared_ptr<Switchboard> _switchboard;
};

}  // namespace brimbo::server
