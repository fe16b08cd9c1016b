// A room client that speaks the messages itself, and so can break the rules.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "protocol/rooms/room_messages.h"
#include "server/rooms/local_room_server.h"

namespace brimbo::server {

class RawClient {
public:
    explicit RawClient(LocalRoomServer& server) : _link(server.Connect()) { Send(msg::Hello{.gameVersion = "1"}); }

    void Send(const msg::FromClient& message) { SendBytes(msg::Encode(message)); }
    void SendBytes(const Packet& packet) { _link->Send(packet, Delivery::RELIABLE); }
    void Leave() { _link->Close(); }
    bool IsDropped() const { return _link->Status() == LinkStatus::CLOSED; }

    /// Lets time pass, and returns the messages of one kind that came since the last call, with their senders.
    template <class Message>
    std::vector<std::pair<PlayerId, Message>> Take(float seconds = 0) {
        std::vector<Packet> packets;
        _link->Service(seconds, packets);
        std::vector<std::pair<PlayerId, Message>> taken;
        for (const Packet& packet : packets) {
            const auto [sender, body] = msg::DecodeFromServer(packet);
            if (const auto* message = std::get_if<Message>(&body)) taken.emplace_back(sender, *message);
        }
        return taken;
    }

private:
    std::unique_ptr<RoomLink> _link;
};

}  // namespace brimbo::server
