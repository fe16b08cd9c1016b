#include "online/rooms/position_sync.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "online/rooms/network_object.h"

namespace brimbo {
namespace {

constexpr float POSITION_STEP = 1.0f / 128;  // two bytes an axis within 64 units of the origin
constexpr float ROTATION_STEP = 1.0f / 1024;

// A move is a teleport when it is longer than anything covers in that frame.
constexpr float MIN_TELEPORT_DISTANCE = 3;
constexpr float TOP_SPEED = 150;
constexpr int TELEPORT_COUNT_WRAP = 64;  // fits one byte

}  // namespace

void PositionSync::Describe(Schema& schema) {
    schema.Field("position", &PositionSync::_position)
        .Field("rotation", &PositionSync::_rotation)
        .Field("local", &PositionSync::_local);
}

void PositionSync::OnCreate() {
    _body = Object().Get<RigidBody>();
}

void PositionSync::OnSerializeNetworkView(NetworkStream& stream) {
    _view = &stream.Source();
    if (stream.IsWriting()) {
        Write(stream);
    } else {
        Read(stream);
    }
}

// Teleports are counted rather than flagged, so that a lost state does not hide one.
void PositionSync::Write(NetworkStream& stream) const {
    const auto [position, rotation] = Pose();
    stream.Write(_teleports);
    for (int axis = 0; _position && axis < Vec3::length(); ++axis) stream.WriteRounded(position[axis], POSITION_STEP);
    for (int axis = 0; _rotation && axis < Quat::length(); ++axis) stream.WriteRounded(rotation[axis], ROTATION_STEP);
}

void PositionSync::Read(NetworkStream& stream) {
    PositionTrack::Sample sample{stream.SentAt(), {}, stream.Read<int>()};
    auto& [position, rotation] = sample.pose;
    for (int axis = 0; _position && axis < Vec3::length(); ++axis) position[axis] = stream.ReadRounded(POSITION_STEP);
    for (int axis = 0; _rotation && axis < Quat::length(); ++axis) rotation[axis] = stream.ReadRounded(ROTATION_STEP);
    rotation = glm::normalize(rotation);

    if (_suspended) return;
    if (_trackOwner != _view->OwnerId()) _track.Clear();
    _trackOwner = _view->OwnerId();
    _track.Add(sample);
}

bool PositionSync::IsFollowing() const {
    return !_track.Empty() && !_suspended && _view && _view->OwnerId() == _trackOwner;
}

void PositionSync::OnUpdate() {
    if (!IsFollowing()) return;
    if (_body && _position) _body->Puppet(true);
    Pose(_track.Play(_view->PlaybackTime(), Time::Delta(), Pose().position));
}

void PositionSync::OnLateUpdate() {
    if (!_view) return;
    if (!_track.Empty() && !IsFollowing()) LetGo();
    WatchForTeleport();
}

// Our own physics carries on from where the copy is, at the speed it was seen to have. This waits for the late
// update, so that the game has had its say on whether the body is kinematic.
void PositionSync::LetGo() {
    if (_body && _position) {
        _body->Puppet(false);
        _body->Velocity(_track.Velocity());
    }
    _track.Clear();
}

void PositionSync::WatchForTeleport() {
    const Vec3 position = Pose().position;
    const float reach = std::max(MIN_TELEPORT_DISTANCE, TOP_SPEED * Time::Delta());
    if (_lastPosition && Distance(*_lastPosition, position) > reach) {
        _teleports = (_teleports + 1) % TELEPORT_COUNT_WRAP;
    }
    _lastPosition = position;
}

PositionTrack::Pose PositionSync::Pose() const {
    if (_local) return {Object().LocalPosition(), Object().LocalRotation()};
    return {Object().Position(), Object().Rotation()};
}

void PositionSync::Pose(const PositionTrack::Pose& pose) {
    if (_position) _local ? Object().LocalPosition(pose.position) : Object().Position(pose.position);
    if (_rotation) _local ? Object().LocalRotation(pose.rotation) : Object().Rotation(pose.rotation);
}

}  // namespace brimbo
