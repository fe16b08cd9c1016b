/*
 * Remembers where the object has been and builds a ribbon facing the viewer from those points.
 * Draw calls Follow first, which drops expired points and may add the present one, and then lays
 * two vertices per point. Points are therefore only taken in frames that draw the trail.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

constexpr float LEAST_STEP = 0.05f;
// Anything faster was put there, and did not fly.
constexpr float TELEPORT_SPEED = 200;

}  // namespace

void TrailRenderer::Describe(Schema& schema) {
    schema.Field("seconds", &TrailRenderer::_seconds)
        .Field("width", &TrailRenderer::_width)
        .Field("head", &TrailRenderer::_head)
        .Field("tail", &TrailRenderer::_tail)
        .Field("blend", &TrailRenderer::_blend);
}

void TrailRenderer::OnShow() {
    Renderable::OnShow();
    Clear();
}

void TrailRenderer::Follow() {
    const Point here{Object().Position(), Time::Now()};
    std::erase_if(_points, [&](const Point& point) { return here.time - point.time > _seconds; });
    if (!_points.empty()) {
        const float step = Distance(here.position, _points.back().position);
        // An object at rest adds nothing, so its trail runs out as the old points expire.
        if (step < LEAST_STEP) return;
        // With 0.02 seconds since the last point the limit is 200 * 0.02 = 4 units. A longer step
        // drops the old points, so that no ribbon spans the jump.
        if (step > TELEPORT_SPEED * (here.time - _points.back().time)) Clear();
    }
    _points.push_back(here);
}

void TrailRenderer::Draw(DrawList& list) {
    Follow();
    if (_points.size() < 2) return;
    Mesh& batch = list.Batch(_blend);
    for (size_t i = 0; i < _points.size(); ++i) {
        // The direction runs between both neighbours; the clamped indices let the two ends use
        // their one neighbour.
        const Vec3 along = _points[std::min(i + 1, _points.size() - 1)].position - _points[i > 0 ? i - 1 : 0].position;
        const Vec3 toViewer = Normalized(list.GetView().Position() - _points[i].position);
        const float age = static_cast<float>(Time::Now() - _points[i].time) / _seconds;
        // Full width at age 0 and none at age 1: a width of 0.5 at age 0.5 gives 0.125 to each
        // side.
        const Vec3 halfWidth = Normalized(Cross(along, toViewer)) * (_width * (1 - age) / 2);
        // Set back, so that it never covers the thing that it trails.
        const Vec3 middle = _points[i].position - toViewer * (_width / 2);
        for (const Vec3& side : {-halfWidth, halfWidth}) {
            batch.Add(
                {.position = middle + side, .normal = toViewer, .paint = {ToVec4(Lerp(_head, _tail, age))}, .glow = 1});
        }
    }
    batch.Stitch(_points.size(), 2);
}

}  // namespace brimbo
