#pragma once

#include "base/signal.h"
#include "protocol/rooms/room_link.h"
#include "protocol/rooms/room_messages.h"

namespace brimbo {

class MatchVenue;

/// The other human of a match, as bare room messages: it says only what a test tells it to, sensible or not.
class ScriptedPeer {
public:
    enum class ROLE { MASTER, GUEST };
    static constexpr ObjectId BALL = 1;

    /// Meets the venue's player in a friend room, the master on the HOME side. Returns once the play scene is open and
    /// all four characters are there; as the master, the peer has yet to call "RPCGameStart".
    ScriptedPeer(MatchVenue& venue, ROLE role);

    ObjectId Human() const { return _human; }
    ObjectId Partner() const { return _partner; }

    /// For the next object that it spawns.
    ObjectId NewId() { return ++_lastId; }
    /// Sends without running a frame, so that several messages arrive together.
    void Post(const msg::FromClient& message);

    // Each of these runs the frames that it takes to arrive.
    void Send(const msg::FromClient& message);
    void Call(ObjectId object, std::string name, RoomValues arguments = {});
    ObjectId Spawn(std::string path, Vec3 position, RoomValues data = {}, bool belongsToRoom = true);
    void Leave();

    /// The calls that it has received since the last time.
    std::vector<msg::Call> TakeCalls() { return std::exchange(_calls, {}); }

private:
    void Listen();
    void Meet(ROLE role);

    std::unique_ptr<RoomLink> _link;
    Subscription _listening;
    std::vector<msg::Call> _calls;
    ObjectId _lastId = 0;
    ObjectId _human = 0;
    ObjectId _partner = 0;
};

}  // namespace brimbo
