#pragma once

#include <deque>

#include "protocol/rooms/room_link.h"
#include "protocol/rooms/room_messages.h"

namespace brimbo {

enum class DisconnectCause {
    UNREACHABLE,    // no server answered
    LOST,           // the server went silent or hung up
    BAD_DATA,       // the server sent something unreadable, or more than can be held
    OTHER_VERSION,  // the server speaks another version of the protocol
};

const char* CauseText(DisconnectCause cause);

/// The client's end of the conversation: the greeting, the queue of incoming messages and the goodbye.
class RoomConnection {
public:
    struct Arrival {
        msg::FromServer message;
        double time;  // on the clock of Now()
    };

    /// Ends the connection that there was, if any, and starts unpaused.
    void Open(std::unique_ptr<RoomLink> link, std::string gameVersion, std::string ticket = {});
    /// Takes effect at once and reports no failure. What was sent before is still delivered.
    void Close();

    void Service(float frameSeconds);
    /// The next message, unless there is none or the queue is paused.
    std::optional<Arrival> Next();
    /// Reports a broken connection once, after the last message that came through it.
    std::optional<DisconnectCause> TakeFailure();

    /// Throws BadMessage, and sends nothing, if the message goes past RoomLimits.
    void Send(const msg::FromClient& message);
    void Flush();
    /// Queues an answer that needs no server, so that it arrives like any other.
    void AnswerLocally(msg::FromServer message);

    bool IsConnected() const { return _connected; }
    bool Paused() const { return _paused; }
    void Paused(bool paused) { _paused = paused; }
    void Patience(const LinkPatience& patience);
    int Ping() const { return _link ? _link->RoundTripMilliseconds() : 0; }
    double Now() const { return _now; }  // seconds since Open, as of the start of this frame

private:
    struct ClosingLink {
        std::unique_ptr<RoomLink> link;
        double giveUpAt;
    };

    void Receive(float frameSeconds);
    void ServiceClosingLinks(float frameSeconds);
    void Fail(DisconnectCause cause);
    void RetireLink();

    std::unique_ptr<RoomLink> _link;
    std::vector<ClosingLink> _closing;
    std::optional<msg::Hello> _greeting;  // until it has been sent
    std::vector<Packet> _packets;
    std::deque<Arrival> _queue;
    std::optional<DisconnectCause> _failure;
    LinkPatience _patience;
    double _now = 0;
    bool _welcomed = false;   // the server's welcome has arrived
    bool _connected = false;  // and has left the queue
    bool _paused = false;
};

}  // namespace brimbo
