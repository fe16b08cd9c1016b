/*
 * Scrolls a content object by moving it up from its start, with the offset as the one measure of
 * how far. Wheel steps and Reveal set an offset held within the range, while a drag may pull past
 * the ends. During a drag each update estimates the speed, and after the release the updates let
 * the list glide on, slow down and spring back into range.
 */
#include "engine/ui/controls/scroll_list.h"

#include <cmath>

#include "engine/scene/palette.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/layout/placing.h"

namespace brimbo {
namespace {

constexpr float WHEEL_STEP = 90;
/// The share of its speed that a flung list keeps after a second.
constexpr float GLIDE = 0.03f;
constexpr float REST_SPEED = 8;
/// Past either end the content follows the finger by this share, and springs back at this rate.
constexpr float OVERPULL = 0.3f;
constexpr float SPRING_BACK = 14;
constexpr float BAR_WIDTH = 6;
constexpr float BAR_MARGIN = 5;
/// Clears the rounded corners of a well.
constexpr float BAR_END_MARGIN = 18;
constexpr float SHORTEST_BAR = 0.1f;

}  // namespace

void ScrollList::Describe(Schema& schema) {
    schema.Field("content", &ScrollList::_content).Field("barColor", &ScrollList::_barColor);
}

float ScrollList::Range() const {
    const auto placement = Place(Object());
    if (!placement || !_content) return 0;
    const Vec2 view = placement->box.Size();
    // Content 900 units high in a view of 600 gives 300; content that fits gives 0, never less.
    return std::max(0.0f, Measure(*_content, view).y - view.y);
}

void ScrollList::Offset(float offset) {
    _speed = 0;
    // An offset of 0 or less needs no range, which spares measuring the content each time the list
    // is shown.
    MoveTo(offset > 0 ? std::min(offset, Range()) : 0);
}

void ScrollList::Reveal(SceneObject& row) {
    const auto view = Place(Object());
    const auto target = Place(row);
    if (!view || !target) return;
    const Box pixels = target->toScreen.Bounds(target->box);
    const float below = std::max(view->box.min.y - view->toScreen.Undo(pixels.min).y, 0.0f);
    const float above = std::max(view->toScreen.Undo(pixels.max).y - view->box.max.y, 0.0f);
    // A row that reaches 50 units below the view adds 50 to the offset, and one that reaches 40
    // above it takes off 40. A row in full view changes nothing but still stops a glide.
    Offset(_offset + below - above);
}

void ScrollList::Wheel(float steps) {
    Offset(_offset - steps * WHEEL_STEP);
}

void ScrollList::Adjust(Placement& placement) const {
    placement.clipsChildren = true;
}

void ScrollList::DrawOver(Painter& painter, const Box& box) const {
    const float range = Range();
    if (range <= 0) return;
    const Box track = box.Inside({BAR_MARGIN, BAR_END_MARGIN, BAR_MARGIN, BAR_END_MARGIN});
    // The bar's share of the track is the view's share of the content: a view of 400 with a range
    // of 600 gives 0.4. Very long content stops at a tenth, so that the bar stays visible.
    const float length = track.Size().y * std::max(box.Size().y / (box.Size().y + range), SHORTEST_BAR);
    const Anchor along{{1, 1 - Clamp01(_offset / range)}};
    DrawPanel(painter, track.Align({BAR_WIDTH, length}, along), {.radius = BAR_WIDTH}, _barColor);
}

void ScrollList::OnPress(const Touch& touch) {
    _grip = {touch.point.y, _offset};
    _lastOffset = _offset;
    _speed = 0;
}

void ScrollList::OnDrag(const Touch& touch) {
    if (!_grip) return;
    const float wanted = _grip->offset + touch.point.y - _grip->along;
    // In range both ends of the blend are equal and the content keeps up with the finger. With a
    // range of 300, a wanted offset of 400 becomes 330, and one of -100 becomes -30.
    MoveTo(Lerp(std::clamp(wanted, 0.0f, Range()), wanted, OVERPULL));
}

void ScrollList::OnShow() {
    _grip.reset();
    Offset(0);
}

void ScrollList::OnUpdate() {
    if (!_grip) return Coast();
    // Averaging with the last estimate evens out jerky frames, and a finger held still halves the
    // speed at each update, so lifting it then hardly flings the list. The check avoids dividing
    // by a zero frame time.
    if (Time::Delta() > 0) _speed = Lerp(_speed, (_offset - _lastOffset) / Time::Delta(), 0.5f);
    _lastOffset = _offset;
}

// Also brings the list back in range when rows have gone from its end.
void ScrollList::Coast() {
    if (_offset == 0 && _speed == 0) return;
    const float inRange = std::clamp(_offset, 0.0f, Range());
    if (_offset != inRange) {
        _speed = 0;
        // The blend alone would only creep nearer, so the last unit is taken in one step.
        MoveTo(std::abs(_offset - inRange) < 1 ? inRange : Lerp(_offset, inRange, SPRING_BACK * Time::Delta()));
    } else if (_speed != 0) {
        MoveTo(_offset + _speed * Time::Delta());
        // Raising to the frame's time makes the slowdown the same at any frame rate: 1000 units a
        // second drop to 30 after one second.
        _speed = std::abs(_speed) < REST_SPEED ? 0 : _speed * std::pow(GLIDE, Time::Delta());
    }
}

void ScrollList::MoveTo(float offset) {
    // Does not clamp, because drags, glides and the way back all pass through offsets out of
    // range.
    _offset = offset;
    if (_content) _content->LocalPosition(Axis::UP * offset);
}

}  // namespace brimbo
