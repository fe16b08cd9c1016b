/*
 * Stamps a dot at even steps along a line of points, shifting the start with the clock so that the
 * dots march.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/model/model.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace brimbo {
namespace {

constexpr double DOTS_PER_SECOND = 4;

}  // namespace

void LineRenderer::Describe(Schema& schema) {
    schema.Field("dot", &LineRenderer::_dot)
        .Field("size", &LineRenderer::_size)
        .Field("spacing", &LineRenderer::_spacing)
        .Field("color", &LineRenderer::_color);
}

void LineRenderer::Draw(DrawList& list) {
    // With a spacing of 0 or less, the inner loop would never get past the segment's end.
    if (!_dot || _spacing <= 0) return;
    float next = _spacing * static_cast<float>(std::fmod(Time::Now() * DOTS_PER_SECOND, 1.0));
    for (size_t i = 1; i < _points.size(); ++i) {
        const float length = Distance(_points[i - 1], _points[i]);
        while (next < length) {
            Mat4 place{glm::mat3(_size)};
            place[3] = Vec4(Lerp(_points[i - 1], _points[i], next / length), 1);
            list.Stamp(*_dot, place, _color, Blend::SOLID);
            next += _spacing;
        }
        // Carries the rest round the corner: with spacing 1, length 2.5 and dots at 0.2, 1.2 and
        // 2.2, the next lies 0.7 into the following segment.
        next -= length;
    }
}

}  // namespace brimbo
