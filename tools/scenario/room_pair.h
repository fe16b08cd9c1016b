#pragma once

#include <array>
#include <optional>

#include "online/rooms/room_session.h"
#include "protocol/backend/server_access.h"

namespace brimbo {

/// Two of the game's own room clients, from 127.0.0.1, in one room of a real server: the first makes one that random
/// joins do not find, and the second joins it by the name that the server gave it. Each then says something that only
/// the server can carry to the other. Driven from the thread that makes it, within bounded times. Throws
/// std::runtime_error when they do not meet.
class RoomPair {
public:
    /// At "host:port", with a ticket each from the backend, or none for a server that asks for none.
    RoomPair(const std::string& rooms, const std::array<std::string, 2>& tickets);
    /// With tickets for two guest accounts, made from 127.0.0.1.
    explicit RoomPair(const ServerAccess& server);
    ~RoomPair();
    RoomPair(const RoomPair&) = delete;

    /// Each says a new word to the other: the seconds until both have heard theirs, or nothing past the limit.
    std::optional<double> Exchange(double limitSeconds);

private:
    struct Side : RoomListener {
        // Its own writes are told here too, and are not what it heard.
        void OnPlayerPropertiesChanged(const RoomPlayer& player) override {
            if (player.id != session.CurrentRoom().LocalId()) heard = player.properties.Int(WORD, 0);
        }

        RoomSession session;
        int heard = 0;
    };

    static constexpr const char* WORD = "said";

    bool Until(const std::function<bool()>& done, double limitSeconds);
    void Step();

    std::array<Side, 2> _sides;
    int _word = 0;
};

}  // namespace brimbo
