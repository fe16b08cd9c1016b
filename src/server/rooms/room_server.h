#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "base/date_time.h"
#include "server/rooms/room_service.h"

namespace brimbo::server {

/// The room service on a UDP port, run by a thread of its own for as long as this object lives.
class RoomServer {
public:
    struct Settings {
        std::string host = {};  // the interface to listen on; empty for all of them
        uint16_t port = 0;      // 0 picks a free one
        RoomServerLimits limits = {};
        /// The key with which the backend signs room tickets. Without one, nobody is asked for a ticket.
        std::string ticketKey = {};
        std::function<DateTime()> clock = DateTime::UtcNow;  // for the tickets' expiry
    };

    /// Throws std::runtime_error if it cannot listen there.
    explicit RoomServer(const Settings& settings);
    ~RoomServer();

    uint16_t Port() const { return _port; }
    /// The limits that it runs with.
    const RoomServerLimits& Limits() const;

private:
    class Relay;

    std::unique_ptr<Relay> _relay;
    uint16_t _port;
    std::jthread _thread;  // last, so that it stops first
};

}  // namespace brimbo::server
