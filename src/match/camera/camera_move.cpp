/*
 * Moves the camera after its target once a frame: Aim updates the wanted position, then either a
 * plain ease or Swing closes in on it. A change of view only starts a task, which after a short
 * delay swaps the view and raises the flag that sends OnLateUpdate into Swing. When the task ends
 * it lowers the flags and plain following resumes.
 */
#include "match/camera/camera_move.h"

#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

constexpr float SWING_DELAY = 0.25f;
constexpr float SWING_SECONDS = 10;
/// On its way down the camera closes in slowly, until it is this low and has to keep up with the celebration.
constexpr float CLOSE_UP_HEIGHT = 2.8f;

// A mask for glm::mix: a followed axis is true, so the default XZ gives {true, false, true} and
// leaves the height alone.
glm::bvec3 FollowedAxes(CAMERA_TYPE type) {
    using enum CAMERA_TYPE;
    return {type == X || type == XY || type == XZ || type == XYZ, type == Y || type == XY || type == YZ || type == XYZ,
            type == Z || type == XZ || type == YZ || type == XYZ};
}

}  // namespace

static void Read(DataNode node, CAMERA_TYPE& type) {
    type = node.Choice<CAMERA_TYPE>({"X", "Y", "Z", "XY", "XZ", "YZ", "XYZ"});
}

void CameraMove::Describe(Schema& schema) {
    schema.Field("type", &CameraMove::_type);
}

void CameraMove::SetTarget(SceneObject* target) {
    _target = target;
}

void CameraMove::OnLateUpdate() {
    if (!_target) return;
    Aim();
    if (_zoomIn || _zoomOut) return Swing();
    Object().Position(Lerp(Object().Position(), _targetPos, Time::Delta() * CAMERA_SPEED));
}

void CameraMove::Aim() {
    _targetPos = glm::mix(_targetPos, _target->Position() + _view.Offset(), FollowedAxes(_type));
}

void CameraMove::Swing() {
    // Under the default XZ, Aim never touches the height, so without this line the camera would
    // not come down or go back up.
    _targetPos.y = _view._positionY;
    const Vec3 position = Object().Position();
    const Vec3 fast = Lerp(position, _targetPos, Time::Delta() * CAMERA_SPEED * ZOOM_SPEED);
    const Vec3 slow = Lerp(position, _targetPos, Time::Delta() * ZOOM_SPEED);
    // The height eases at 2 a second, so from 14 towards 1.8 it passes 2.8 after about 1.25
    // seconds; from then on z uses the fast rate of 30.
    const bool descending = !_zoomOut && position.y > CLOSE_UP_HEIGHT;
    Object().Position({fast.x, slow.y, descending ? slow.z : fast.z});

    const Vec3 angles = EulerAngles(Object().Rotation());
    // Only the pitch comes from the view; yaw and roll are kept as they are.
    const Quat targetRot = Euler(_view._rotationX, angles.y, angles.z);
    Object().Rotation(Slerp(Object().Rotation(), targetRot, Time::Delta() * ZOOM_SPEED));
}

void CameraMove::CelebrationCamera() {
    ChangeView(ZOOM::IN);
}

void CameraMove::DefaultCamera() {
    ChangeView(ZOOM::OUT);
}

void CameraMove::ChangeView(ZOOM zoom) {
    // An earlier task left running would lower the flags in the middle of the new swing.
    _viewChange.Stop();
    _viewChange = StartTask(ViewChange(zoom));
}

Task CameraMove::ViewChange(ZOOM zoom) {
    co_await Wait::Seconds(SWING_DELAY);
    _view = zoom == ZOOM::IN ? CELEBRATION_VIEW : DEFAULT_VIEW;
    (zoom == ZOOM::IN ? _zoomIn : _zoomOut) = true;
    co_await Wait::Seconds(SWING_SECONDS);
    // Both are cleared, because a task stopped midway leaves its own flag raised.
    _zoomIn = _zoomOut = false;
}

}  // namespace brimbo
