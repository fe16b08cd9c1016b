#pragma once

#include <map>

#include "online/rooms/playback_clock.h"
#include "online/rooms/room_settings.h"
#include "protocol/rooms/room_messages.h"

namespace brimbo {

class RoomSession;

/// Sends the views of everything we own, one packet a tick, and hands the others' views to their copies.
class StateExchange {
public:
    explicit StateExchange(RoomSession& session) : _session(session) {}

    void Rates(const RoomSettings& settings);
    void EnterRoom();
    void Forget(PlayerId leaver) { _clocks.erase(leaver); }

    void SendIfDue();
    /// Throws BadMessage.
    void Receive(PlayerId sender, const msg::States& states, double arrivedAt);
    void AdvanceClocks();
    double PlaybackTime(PlayerId owner) const;

private:
    void Send(double now);

    RoomSession& _session;
    std::map<PlayerId, PlaybackClock> _clocks;
    double _tickSeconds = 1.0 / RoomSettings{}.serializationRate;
    double _nextTick = 0;
};

}  // namespace brimbo
