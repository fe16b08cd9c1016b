/*
 * Projects a world point onto the screen and, when it is out of view, places a marker at the edge
 * of an allowed area. PointAt() hides the marker for visible points, otherwise fits the position
 * into the cached area and turns the arrow. It dereferences the local human unchecked, so
 * IsPlayRunning() must hold first.
 */
#include "match/hud/edge_marker.h"

#include <cmath>

#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/player/player.h"

namespace brimbo {
namespace {

/// The marker aims this far above the place itself.
const Vec3 AIM_LIFT{0, 1.8f, 0};
constexpr int MAX_HALVINGS = 11;

}  // namespace

Vec3 PulledInto(const Box& area, Vec3 point) {
    for (const int axis : {0, 1}) {
        // The area holds the origin, so the factor lies between 0 and 1 and an axis already inside
        // stays inside. With a maximum of 100 on both axes, (200, 50) becomes (100, 25).
        if (point[axis] < area.min[axis]) point *= area.min[axis] / point[axis];
        if (point[axis] > area.max[axis]) point *= area.max[axis] / point[axis];
    }
    return point;
}

void EdgeMarker::Describe(Schema& schema) {
    schema.Field("area", &EdgeMarker::_area)
        .Field("body", &EdgeMarker::_body)
        .Field("arrow", &EdgeMarker::_arrow)
        .Field("slides", &EdgeMarker::_slides);
}

bool EdgeMarker::IsPlayRunning() {
    const Ball* ball = ObjectManager::GetBall();
    return ball && !ball->Goal() && PlayManager::GameStart() && !PlayManager::GetGameOver() &&
           ObjectManager::GetPlayer();
}

void EdgeMarker::PointAt(Vec3 place) {
    const View view = Camera::Main()->GetView();
    const Vec3 centre(Screen::Width() / 2, Screen::Height() / 2, 0);
    const Vec3 human = ObjectManager::GetPlayer()->Position();
    Vec3 way = place + AIM_LIFT - human;
    Vec3 spot = view.WorldToScreen(human + way) - centre;
    if (spot.z >= 0 && std::abs(spot.x) <= centre.x && std::abs(spot.y) <= centre.y) return HideMarker();

    // A point behind the camera lands on the wrong side of the screen. One nearer the human lies the same way.
    for (int i = 0; i < MAX_HALVINGS && spot.z < 0; ++i) {
        // Each pass halves the distance from the human, so 11 passes leave 1/2048 of it.
        way /= 2;
        spot = view.WorldToScreen(human + way) - centre;
    }
    const Box& area = AreaFor({Screen::Width(), Screen::Height()});
    if (!_slides) spot = PulledInto(area, spot);
    _body->SetActive(true);
    _body->LocalPosition(Vec3(glm::clamp(Vec2(spot), area.min, area.max), spot.z) / Canvas::PixelsPerUnit());
    // The side of the screen gives the sign: a point straight to the right is at 90 degrees, so
    // the arrow turns by -90.
    _arrow->LocalRotation(Euler(0, 0, Angle(Axis::UP, spot) * (spot.x > 0 ? -1 : 1)));
}

void EdgeMarker::HideMarker() {
    _body->SetActive(false);
}

/// In pixels from the middle of the screen.
const Box& EdgeMarker::AreaFor(Vec2 screen) {
    // The exchange stores the new size and compares the old one, so the bounds are recomputed only
    // when the size changes.
    if (std::exchange(_laidOutFor, screen) != screen) _areaPixels = _area->ScreenBounds().Moved(-screen / 2.0f);
    return _areaPixels;
}

}  // namespace brimbo
