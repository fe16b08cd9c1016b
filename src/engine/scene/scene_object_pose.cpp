// World poses are worked out on demand. A moved object's descendants are always marked as moved too.
#include "engine/scene/scene_object.h"

namespace brimbo {

void SceneObject::LocalPosition(Vec3 position) {
    _local.position = position;
    MarkMoved();
}

void SceneObject::LocalRotation(Quat rotation) {
    _local.rotation = rotation;
    MarkMoved();
}

void SceneObject::LocalScale(Vec3 scale) {
    _local.scale = scale;
    MarkMoved();
}

void SceneObject::Position(Vec3 position) {
    LocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::Rotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so the parent's rotation times this local
    // one gives back the wanted rotation.
    LocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAlong(Vec3 direction) {
    if (Length(direction) > POSITION_EPSILON) Rotation(LookRotation(direction));
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    const Pose& pose = WorldPose();
    // Scale, then turn, then move: with scale 2, no turn and position (10, 0, 0), the point (1, 0,
    // 0) lands at (12, 0, 0).
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Pose& pose = WorldPose();
    Vec3 point = glm::conjugate(pose.rotation) * (worldPoint - pose.position);
    // An axis scaled to zero has no inverse, so it yields 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) point[axis] = pose.scale[axis] == 0 ? 0 : point[axis] / pose.scale[axis];
    return point;
}

Mat4 SceneObject::WorldMatrix() const {
    const Pose& pose = WorldPose();
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    // Scales whole columns, which applies the scale before the rotation, as ToWorld does.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

uint32_t SceneObject::PoseStamp() const {
    // Brings the pose up to date first, so a pending move counts. Several moves between two reads
    // raise the stamp by one.
    WorldPose();
    return _poseStamp;
}

const SceneObject::Pose& SceneObject::RefreshPose() const {
    _world = _local;
    if (_parent) {
        // These calls refresh the parent first, and so on up to the nearest ancestor that is up to
        // date.
        _world = {_parent->ToWorld(_local.position), _parent->Rotation() * _local.rotation,
                  _parent->Scale() * _local.scale};
    }
    _moved = false;
    ++_poseStamp;
    return _world;
}

void SceneObject::MarkMoved() {
    // An object already marked has marked descendants, since refreshing one of them would have
    // refreshed this one too. Stopping here keeps repeated moves cheap.
    if (std::exchange(_moved, true)) return;
    for (SceneObject* child : _children) child->MarkMoved();
}

}  // namespace brimbo
