#pragma once

#include <functional>
#include <memory>

#include "protocol/rooms/wire.h"

namespace brimbo {

enum class Delivery {
    RELIABLE,  // arrives once and in order
    LOSSY,     // may be lost, and never waits for a reliable packet
};

enum class LinkStatus { CONNECTING, OPEN, CLOSED };

/// How long a link puts up with silence.
struct LinkPatience {
    float backgroundSeconds = 60;  // keep-alives go on for this long after the game last ran a frame
    int quickResends = 0;          // resends that do not lengthen the wait for the next one
    int maxResends = 5;            // unanswered resends before the connection counts as lost
};

/// A client's line to a room server: over UDP, or by plain calls to a server in the same thread.
class RoomLink {
public:
    virtual ~RoomLink() = default;

    /// Once a frame: keeps the line alive and appends what has arrived.
    virtual void Service(float frameSeconds, std::vector<Packet>& arrived) = 0;
    /// Does nothing unless the link is OPEN. Packets may wait for the next Flush or Service.
    virtual void Send(PacketView packet, Delivery delivery) = 0;
    virtual void Flush() {}
    /// Delivers what was sent, then hangs up. Go on servicing the link until it is CLOSED.
    virtual void Close() = 0;

    virtual LinkStatus Status() const = 0;
    /// Seconds since the link was made: wall time over UDP, the sum of the frames otherwise.
    virtual double Now() const = 0;
    virtual int RoundTripMilliseconds() const { return 0; }
    /// True once the server has said that it speaks another version of the protocol.
    virtual bool SpeaksOtherVersion() const { return false; }
    virtual void Patience(const LinkPatience&) {}
};

/// Makes a new link for every attempt to connect.
using RoomConnector = std::function<std::unique_ptr<RoomLink>()>;

}  // namespace brimbo
