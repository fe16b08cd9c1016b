/*
 * Runs one RoomLink at a time and turns its packets into a queue of decoded messages with arrival
 * times. Service comes first in a frame: it works the link, sends the greeting once the link is
 * open and notes a failure. Next then empties the queue, and TakeFailure speaks only when nothing
 * is left in it. Replaced or broken links move to a closing list, where Service keeps working them
 * until they close or time out.
 */
#include "online/rooms/room_connection.h"

#include <utility>

#include "base/log.h"

namespace brimbo {
namespace {

constexpr double CONNECT_SECONDS = 4;
constexpr double CLOSE_SECONDS = 5;
constexpr size_t MAX_QUEUED_MESSAGES = 20'000;  // a quarter of an hour of a match

}  // namespace

const char* CauseText(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::UNREACHABLE: return "the room server cannot be reached";
        case DisconnectCause::LOST: return "the connection to the room server was lost";
        case DisconnectCause::OTHER_VERSION: return "the room server speaks another version of the protocol";
        case DisconnectCause::BAD_DATA: break;
    }
    return "the room server sent bad data";
}

void RoomConnection::Open(std::unique_ptr<RoomLink> link, std::string gameVersion, std::string ticket) {
    // Has to come first: it clears the failure, and so would wipe out the UNREACHABLE set below.
    Close();
    _link = std::move(link);
    _greeting = msg::Hello{msg::PROTOCOL_VERSION, std::move(gameVersion), {ticket.begin(), ticket.end()}};
    _now = 0;
    _paused = false;
    if (_link) {
        _link->Patience(_patience);
    } else {
        Fail(DisconnectCause::UNREACHABLE);
    }
}

void RoomConnection::Close() {
    RetireLink();
    _queue.clear();
    _failure.reset();
    _welcomed = _connected = false;
}

void RoomConnection::Service(float frameSeconds) {
    ServiceClosingLinks(frameSeconds);
    if (!_link) return;
    try {
        Receive(frameSeconds);
    } catch (const BadMessage& fault) {
        Log::Warning("Rooms: {}", fault.what());
        return Fail(DisconnectCause::BAD_DATA);
    }

    if (_greeting && _link->Status() == LinkStatus::OPEN) Send(*std::exchange(_greeting, std::nullopt));
    // _welcomed is set on arrival, not when Next hands the welcome out, so a paused queue cannot
    // time an attempt out. With the limit at 4, a link without a welcome waits on at 4.0 seconds
    // and fails at 4.1.
    if (_link->Status() == LinkStatus::CLOSED || (!_welcomed && _now > CONNECT_SECONDS)) {
        Fail(_welcomed                     ? DisconnectCause::LOST
             : _link->SpeaksOtherVersion() ? DisconnectCause::OTHER_VERSION
                                           : DisconnectCause::UNREACHABLE);
    }
}

void RoomConnection::Receive(float frameSeconds) {
    _packets.clear();
    _link->Service(frameSeconds, _packets);
    _now = _link->Now();
    for (const Packet& packet : _packets) {
        if (_queue.size() >= MAX_QUEUED_MESSAGES) throw BadMessage("too many messages are waiting");
        _queue.push_back({msg::DecodeFromServer(packet), _now});
        _welcomed |= std::holds_alternative<msg::Welcome>(_queue.back().message.body);
    }
}

void RoomConnection::ServiceClosingLinks(float frameSeconds) {
    std::erase_if(_closing, [&](const ClosingLink& closing) {
        // What still comes in on a closing link is thrown away. The deadline is on that link's own
        // clock, not on _now.
        closing.link->Service(frameSeconds, _packets);
        _packets.clear();
        return closing.link->Status() == LinkStatus::CLOSED || closing.link->Now() > closing.giveUpAt;
    });
}

std::optional<RoomConnection::Arrival> RoomConnection::Next() {
    if (_paused || _queue.empty()) return std::nullopt;
    Arrival arrival = std::move(_queue.front());
    _queue.pop_front();
    _connected |= std::holds_alternative<msg::Welcome>(arrival.message.body);
    return arrival;
}

std::optional<DisconnectCause> RoomConnection::TakeFailure() {
    // A pause holds the failure back as well. Until it is taken, IsConnected can still be true
    // although the link is gone.
    if (!_failure || _paused || !_queue.empty()) return std::nullopt;
    const DisconnectCause cause = *_failure;
    Close();
    return cause;
}

void RoomConnection::Send(const msg::FromClient& message) {
    // Encoded even without a link, so a message past the limits throws either way.
    const Packet packet = msg::Encode(message);
    if (_link) _link->Send(packet, std::holds_alternative<msg::States>(message) ? Delivery::LOSSY : Delivery::RELIABLE);
}

void RoomConnection::Flush() {
    if (_link) _link->Flush();
}

void RoomConnection::AnswerLocally(msg::FromServer message) {
    _queue.push_back({std::move(message), _now});
}

void RoomConnection::Patience(const LinkPatience& patience) {
    _patience = patience;
    if (_link) _link->Patience(patience);
}

void RoomConnection::Fail(DisconnectCause cause) {
    RetireLink();
    _failure = cause;
}

void RoomConnection::RetireLink() {
    if (!_link) return;
    _link->Close();
    // Read before the move below, which leaves _link null and makes a second call do nothing.
    const double giveUpAt = _link->Now() + CLOSE_SECONDS;
    _closing.push_back({std::move(_link), giveUpAt});
}

}  // namespace brimbo
