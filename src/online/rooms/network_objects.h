#pragma once

#include <map>

#include "base/live_list.h"
#include "protocol/rooms/room_messages.h"

namespace brimbo {

class NetworkObject;
class RoomSession;
class SceneObject;

/// The network objects of one session: how they come, change hands and go.
class NetworkObjects {
public:
    explicit NetworkObjects(RoomSession& session) : _session(session) {}
    ~NetworkObjects();

    /// See RoomClient. The id is filled in here.
    SceneObject* Spawn(msg::Spawn spawn);
    void Despawn(NetworkObject& view);
    NetworkObject* Find(ObjectId id);
    template <class Visit>
    void ForEach(Visit&& visit) {
        _all.ForEach(visit);
    }

    /// An object of the scene adds itself to the process's session unless it was given to another first.
    void AddSceneObject(NetworkObject& view);
    void Forget(NetworkObject& view);

    /// These throw BadMessage.
    void Receive(PlayerId sender, msg::Spawn spawn);
    void Receive(PlayerId sender, msg::Despawn despawn);
    void Receive(PlayerId sender, msg::TakeOwnership request);
    void Receive(PlayerId sender, const msg::Call& call);
    /// Whether a state of `view` from `sender`, who is not its owner here, shows that the server has given it to them.
    /// If so, they are its owner from now on.
    bool HandedOverBy(NetworkObject& view, PlayerId sender, double arrivedAt);

    void EnterRoom();
    /// Removes the leaver's own objects and gives the master the rest, which it returns.
    std::vector<ObjectId> HandOver(PlayerId leaver, PlayerId master);
    void AnnounceOwner(ObjectId id);

private:
    NetworkObject& Prepare(PlayerId owner, const msg::Spawn& spawn);
    void Activate(NetworkObject& view);
    void Remove(NetworkObject& view);
    void Retire(NetworkObject& view);
    ObjectId NextId();

    RoomSession& _session;
    LiveList<NetworkObject> _all;  // oldest first
    /// Those who took an object of the scene, which we may not have loaded yet.
    std::map<ObjectId, PlayerId> _sceneOwners;
    ObjectId _serial = 0;
};

}  // namespace brimbo
