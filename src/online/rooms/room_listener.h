#pragma once

#include "protocol/rooms/room_types.h"

namespace brimbo {

class NetworkObject;
enum class DisconnectCause;

/// What the room service tells the game, on the main thread. Components get it by deriving from RoomComponent.
class RoomListener {
public:
    RoomListener() = default;
    RoomListener(const RoomListener&) = delete;
    RoomListener& operator=(const RoomListener&) = delete;
    virtual ~RoomListener() = default;

    virtual bool IsListening() const { return true; }

    virtual void OnConnectedToMaster() {}
    /// An attempt to connect failed, or the connection broke. Never follows a Disconnect.
    virtual void OnConnectionFailed(DisconnectCause) {}

    virtual void OnJoinedRoom() {}  // also after creating one
    virtual void OnCreateRoomFailed(const RoomFailure&) {}
    virtual void OnJoinRoomFailed(const RoomFailure&) {}
    virtual void OnRandomJoinFailed(const RoomFailure&) {}

    virtual void OnRoomPlayerConnected(const RoomPlayer&) {}
    /// By now the leaver's own objects are gone, there is a master, and it owns the room objects that the leaver had.
    virtual void OnRoomPlayerDisconnected(const RoomPlayer&) {}
    virtual void OnMasterChanged() {}  // before OnRoomPlayerDisconnected

    /// The writer hears of a write inside the call that makes it, the others when it arrives.
    virtual void OnRoomPropertiesChanged(const PropertyTable& /*written*/) {}
    virtual void OnPlayerPropertiesChanged(const RoomPlayer&) {}

    /// Any object's, so check that it is the one you care about.
    virtual void OnOwnerChanged(NetworkObject&) {}
};

}  // namespace brimbo
