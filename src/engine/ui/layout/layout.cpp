/*
 * Arranges children in a line or grid and sizes objects to their content. Arrange packs the
 * members around the origin, then moves them all by one shift into the padded box; PreferredSize
 * packs the same way but keeps only the extent. Packing calls Measure, which asks a child's
 * Fitter, which in turn asks that child's widgets for their preferred size, so nested layouts are
 * sized from the inside out.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/layout/placing.h"
#include "engine/ui/layout/rect_transform.h"

namespace brimbo {
namespace {

// A child without a RectTransform fills both axes. An enabled Fitter overrides this on the axes it
// fits, since the content then decides the size.
bool Fills(const SceneObject& child, int axis) {
    const auto* rect = child.Get<RectTransform>();
    const auto* fitter = child.Get<Fitter>();
    return (!rect || rect->Fills()[axis]) && !(fitter && fitter->Enabled() && fitter->Fits()[axis]);
}

Box Extent(const std::vector<Layout::Slot>& slots) {
    // Starting from the first box instead of zero keeps the origin from widening the extent.
    Box extent = slots.empty() ? Box{} : slots.front().box;
    for (const auto& slot : slots) extent = {glm::min(extent.min, slot.box.min), glm::max(extent.max, slot.box.max)};
    return extent;
}

Vec2 ContentSize(const SceneObject& object, std::optional<float> width) {
    Vec2 size(0);
    // Takes the largest wish on each axis; a widget without one leaves the size as it is.
    ForEachWidget(object,
                  [&](const Widget& widget) { size = glm::max(size, widget.PreferredSize(width).value_or(size)); });
    return size;
}

}  // namespace

void Layout::Describe(Schema& schema) {
    schema.Field("flow", &Layout::ReadFlow)
        .Field("gap", &Layout::_gap)
        .Field("padding", &Layout::_padding)
        .Field("align", &Layout::_align)
        .Field("columns", &Layout::_columns);
}

void Layout::ReadFlow(DataNode node) {
    _flow = node.Choice<Flow>({"row", "column", "grid"});
}

std::vector<Layout::Slot> Layout::Arrange(const Box& box) const {
    const Box inner = box.Inside(_padding);
    std::vector<Slot> slots = Pack(inner.Size());
    const Box extent = Extent(slots);
    const Vec2 shift = inner.Align(extent.Size(), _align).min - extent.min;
    for (Slot& slot : slots) slot.box = slot.box.Moved(shift);
    return slots;
}

std::optional<Vec2> Layout::PreferredSize(std::optional<float> width) const {
    // A missing width counts as 0, and so does the height. The padding comes off before packing
    // and is added back to the result.
    return Extent(Pack({width.value_or(0) - _padding.Total().x, 0})).Size() + _padding.Total();
}

std::vector<Layout::Slot> Layout::Pack(Vec2 room) const {
    return _flow == Flow::GRID ? PackGrid(room) : PackLine(room, _flow == Flow::ROW ? 0 : 1);
}

std::vector<Layout::Slot> Layout::PackLine(Vec2 room, int axis) const {
    const std::vector<SceneObject*> members = Members();
    // One gap is added up front because the loop takes one per member. With room 100, gap 10, one
    // child of 30 and two that fill, 110 - 40 - 10 - 10 leaves 50, so 25 each.
    float spare = room[axis] + _gap[axis];
    int sharers = 0;
    for (const SceneObject* child : members) {
        const bool fills = Fills(*child, axis);
        sharers += fills;
        spare -= _gap[axis] + (fills ? 0 : Measure(*child, room)[axis]);
    }
    // With no sharers the divisor stays 1. The share may be negative when the members overflow;
    // Measure raises it to 0.
    room[axis] = spare / std::max(sharers, 1);

    // Rows run to the right and columns downwards; across the line, the alignment holds.
    const Anchor start{axis == 0 ? Vec2(0, _align.at.y) : Vec2(_align.at.x, 1)};
    const Vec2 onwards = axis == 0 ? Vec2(1, 0) : Vec2(0, -1);
    std::vector<Slot> slots;
    Vec2 pen(0);
    for (SceneObject* child : members) {
        const Vec2 size = Measure(*child, room);
        // The box at the pen is a single point, and `start` puts the child's leading edge on it.
        slots.push_back({child, Box{pen, pen}.Align(size, start)});
        pen += onwards * (size + _gap);
    }
    return slots;
}

std::vector<Layout::Slot> Layout::PackGrid(Vec2 room) const {
    std::vector<Slot> slots;
    // Every cell has the size of the largest child plus the gap. Starting at 1 keeps the division
    // below from meeting a zero.
    Vec2 step(1);
    // Room 320 with gap 10 and 3 columns gives 330 / 3 - 10 = 100. Without fixed columns the share
    // is 0, as their number depends on the measured sizes.
    const float share = _columns > 0 ? (room.x + _gap.x) / _columns - _gap.x : 0;
    for (SceneObject* child : Members()) {
        const Vec2 size = Measure(*child, {share, share});
        slots.push_back({child, {{0, -size.y}, {size.x, 0}}});
        step = glm::max(step, size + _gap);
    }
    // The last column needs no gap after it: room 250, gap 10 and step 70 give 260 / 70, so 3
    // columns.
    const int columns = _columns > 0 ? _columns : std::max(1, static_cast<int>((room.x + _gap.x) / step.x));
    for (int i = 0; Slot & slot : slots) {
        // Rows go down, so with 3 columns the slot at index 4 moves by one step right and one
        // down.
        slot.box = slot.box.Moved(Vec2(i % columns, -(i / columns)) * step);
        ++i;
    }
    return slots;
}

std::vector<SceneObject*> Layout::Members() const {
    std::vector<SceneObject*> members;
    // Inactive and free children get no slot, so they leave no hole in the line.
    std::ranges::copy_if(Object().Children(), std::back_inserter(members), [](const SceneObject* child) {
        const auto* rect = child->Get<RectTransform>();
        return child->ActiveSelf() && !(rect && rect->Free());
    });
    return members;
}

void Fitter::Describe(Schema& schema) {
    schema.Field("width", &Fitter::_width)
        .Field("height", &Fitter::_height)
        .Field("min", &Fitter::_min)
        .Field("max", &Fitter::_max);
}

Vec2 Fitter::Fit(Vec2 size) const {
    // The width must come first, because the height of wrapped content depends on the final,
    // clamped width.
    if (_width) size.x = glm::clamp(ContentSize(Object(), std::nullopt).x, _min.x, _max.x);
    if (_height) size.y = glm::clamp(ContentSize(Object(), size.x).y, _min.y, _max.y);
    return size;
}

}  // namespace brimbo
