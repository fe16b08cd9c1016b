#pragma once

#include "online/rooms/room.h"
#include "online/rooms/room_settings.h"

namespace brimbo {

class NetworkObject;
class SceneObject;

/// The game's way into the room service: the one RoomSession of this process. Main thread only. Answers come through
/// RoomComponent's callbacks on a later frame. docs/rooms.md has the rules.
class RoomClient {
public:
    /// Where Connect goes: UdpConnector(...), or a LocalRoomServer's Connect. Without one every attempt fails.
    /// A real server asks for a ticket from the backend; one in the same process, for a headless match, does not.
    static void Connector(RoomConnector connector, bool asksForTicket = false);
    static bool AsksForTicket();
    static void Settings(const RoomSettings& settings);

    /// Succeeds or fails within five seconds. The ticket is the backend's, for a server that asks for one.
    static void Connect(std::string gameVersion, std::string ticket = {});
    /// Leaves the room too. What was sent before is still delivered, and no failure is reported.
    static void Disconnect();
    static bool IsConnected();
    static int Ping();  // round trip in milliseconds

    /// While paused, everything that comes in waits and the connection stays alive. Connect unpauses.
    static bool Paused();
    static void Paused(bool paused);

    /// An empty name lets the server pick one.
    static void CreateRoom(std::string name, RoomOptions options);
    static void JoinRoom(std::string name);
    static void JoinRandomRoom(PropertyTable filter);

    static bool InRoom();
    static bool IsMaster();  // false outside a room
    static Room& CurrentRoom();
    static RoomPlayer& LocalPlayer();
    static void Nickname(std::string nickname);  // in or out of a room
    static void SetPlayerProperties(const PropertyTable& changes);

    /// Makes the template here, inside the call, and on every other client. It is ours and goes when we leave.
    /// Returns null outside a room.
    static SceneObject* Spawn(std::string path, Vec3 position, Quat rotation, RoomValues data = {});
    /// The same for an object that stays when we leave and that anyone may take over. Null unless we are the master.
    static SceneObject* SpawnRoomObject(std::string path, Vec3 position, Quat rotation, RoomValues data = {});
    /// Destroys a spawned object everywhere. For its owner; the master may also remove any room object.
    static void Despawn(NetworkObject& view);
    static NetworkObject* Find(ObjectId id);

    static RoomSession& Session();
};

}  // namespace brimbo
