#pragma once

#include "engine/scene/component.h"
#include "online/rooms/network_view.h"
#include "online/rooms/position_track.h"
#include "protocol/rooms/room_types.h"

namespace brimbo {

class RigidBody;

/// Makes a copy follow its owner's pose, about a tenth of a second behind, whatever its own physics would do.
/// It snaps where the owner's object was teleported, and eases over when the owner changes.
///
/// Template fields: position (true), rotation (false), local (false: the pose in the world).
class PositionSync : public Component, public NetworkView {
public:
    static void Describe(Schema& schema);

    /// Leaves a copy alone, for as long as something else carries it.
    bool Suspended() const { return _suspended; }
    void Suspended(bool suspended) { _suspended = suspended; }

    void OnSerializeNetworkView(NetworkStream& stream) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Write(NetworkStream& stream) const;
    void Read(NetworkStream& stream);
    bool IsFollowing() const;
    void LetGo();
    void WatchForTeleport();

    PositionTrack::Pose Pose() const;
    void Pose(const PositionTrack::Pose& pose);

    bool _position = true;
    bool _rotation = false;
    bool _local = false;
    bool _suspended = false;

    Ref<NetworkObject> _view;  // known from the first state on, so there is nothing to do while we are alone
    Ref<RigidBody> _body;
    PositionTrack _track;
    PlayerId _trackOwner = NO_PLAYER;
    std::optional<Vec3> _lastPosition;
    int _teleports = 0;
};

}  // namespace brimbo
