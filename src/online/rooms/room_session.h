#pragma once

#include "base/log.h"
#include "online/rooms/network_objects.h"
#include "online/rooms/room.h"
#include "online/rooms/room_connection.h"
#include "online/rooms/room_listener.h"
#include "online/rooms/state_exchange.h"

namespace brimbo {

/// One client of the room service. The game has one, behind RoomClient; a test may run several side by side.
class RoomSession {
public:
    RoomSession() = default;
    RoomSession(const RoomSession&) = delete;

    /// The two halves of a frame: what has arrived, before anything else, and what we have to say, after everything.
    void Receive(float frameSeconds);
    void Send();

    /// The ticket is the backend's, for a server that asks for one.
    void Connect(std::unique_ptr<RoomLink> link, std::string gameVersion, std::string ticket = {});
    void Disconnect();
    void Settings(const RoomSettings& settings);

    void CreateRoom(std::string name, RoomOptions options);
    void JoinRoom(std::string name);
    void JoinRandomRoom(PropertyTable filter);

    bool InRoom() const { return _place == Place::IN_ROOM; }
    bool IsMaster() const { return InRoom() && _room.MasterId() == _room.LocalId(); }
    bool HasPeers() const { return InRoom() && _room.PlayerCount() > 1; }

    RoomConnection& Connection() { return _connection; }
    Room& CurrentRoom() { return _room; }
    NetworkObjects& Objects() { return _objects; }
    StateExchange& States() { return _states; }

    /// A listener takes itself off the list before it dies.
    LiveList<RoomListener>& Listeners() { return _listeners; }
    template <class Tell>
    void Notify(Tell&& tell) {
        _listeners.ForEach([&](RoomListener& listener) {
            if (listener.IsListening()) Guarded("room callback", [&] { tell(listener); });
        });
    }

private:
    enum class Place { OUTSIDE, JOINING, IN_ROOM };

    void AskForRoom(msg::Attempt attempt, const msg::FromClient& request);
    void Dispatch(RoomConnection::Arrival arrival);

    void Handle(PlayerId sender, msg::Welcome message);
    void Handle(PlayerId self, msg::Joined message);
    void Handle(PlayerId sender, msg::JoinFailed message);
    void Handle(PlayerId sender, msg::PlayerJoined message);
    void Handle(PlayerId sender, msg::PlayerLeft message);

    LiveList<RoomListener> _listeners;
    RoomConnection _connection;
    Room _room{*this};
    NetworkObjects _objects{*this};
    StateExchange _states{*this};
    Place _place = Place::OUTSIDE;
};

}  // namespace brimbo
