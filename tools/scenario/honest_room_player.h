#pragma once

#include <map>
#include <optional>
#include <string>

#include "protocol/rooms/room_messages.h"
#include "protocol/rooms/udp_host.h"

namespace brimbo {

/// An honest player on the game's own room link, who goes the game's way into a room: it greets with a ticket and then
/// asks for a random room, a room of its own or a friend's by its name; a random join that finds nothing goes on to
/// make a room, as the game does. Each dial is a visit of its own, and several may be under way. Driven from the
/// thread that makes it.
class HonestRoomPlayer final : UdpHost::Listener {
public:
    struct Manners {
        std::string nickname = "honest";
        std::string gameVersion;
        RoomOptions room;                // of the rooms that it makes
        PropertyTable lookingFor;        // in a random join
        std::optional<UdpAddress> from;  // the loopback address to bind, or any
    };

    struct Ask {
        enum Kind { RANDOM, CREATE, JOIN } kind;
        std::string name;  // of the room to join, or to make; none for one that random joins find
    };

    enum class STEP { CONNECTING, GREETING, ASKING, IN_ROOM, GONE };

    struct Visit {
        Ask ask;
        STEP step = STEP::CONNECTING;
        double askedAt = 0;  // program seconds, once greeted
        std::optional<double> answeredAt;
        std::optional<msg::Joined> joined;
    };

    HonestRoomPlayer(UdpAddress server, Manners manners);

    /// Dials with this ticket, and asks once it is welcome. The visit goes on as the server answers, in Step.
    const Visit& Dial(Ask ask, const std::string& ticket);
    /// Waits up to `milliseconds` for news of its visits, and answers it.
    void Step(int milliseconds);
    /// Dials and steps until the visit is in a room, gone or refused what it asked, or `patience` seconds have passed.
    const Visit& Go(Ask ask, const std::string& ticket, double patience);
    /// Hangs up, and forgets the visit.
    void Leave(const Visit& visit);
    void LeaveAll();
    bool InAnyRoom() const;

private:
    static bool Over(const Visit& visit);
    void OnConnected(UdpHost::Peer peer) override;
    void OnPacket(UdpHost::Peer peer, PacketView packet) override;
    void OnDisconnected(UdpHost::Peer peer) override;
    void Send(UdpHost::Peer peer, const msg::FromClient& message);
    msg::FromClient Request(const Ask& ask) const;

    static constexpr size_t MOST_VISITS = 8;

    UdpAddress _server;
    Manners _manners;
    UdpHost _host;
    std::map<UdpHost::Peer, Visit> _visits;
    std::map<UdpHost::Peer, std::string> _tickets;  // until greeted
};

}  // namespace brimbo
