/*
 * Works out where objects lie on the screen, afresh on every call. Walk descends from a canvas and
 * shows each placement to a visitor, while Place climbs to the nearest canvas and comes back down
 * to one object. Both go through PlaceChild, so what is drawn and what is asked for agree. A child
 * takes its slot from the parent's layout if it has one, or else is anchored in the parent's box.
 */
#include "engine/ui/layout/placing.h"

#include <cmath>
#include <utility>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/rect_transform.h"

namespace brimbo {
namespace {

/// Where an object lies in its parent's units, and how far it was scaled down to lie there.
struct Spot {
    Box box;
    float shrink = 1;
};

const RectTransform& RectOf(const SceneObject& object) {
    // One default instance stands in for objects without a RectTransform of their own.
    static const RectTransform fillsParent;
    const auto* rect = object.Get<RectTransform>();
    return rect ? *rect : fillsParent;
}

Spot AnchoredSpot(const SceneObject& object, const Box& parent) {
    const RectTransform& rect = RectOf(object);
    const Box region = rect.Region(parent);
    const Vec2 size = Measure(object, region.Size());
    float shrink = 1;
    // Shrinks evenly and never enlarges: 200 by 50 in a region of 100 by 50 gives 0.5, so 100 by
    // 25. The checks keep zero sizes out of the division.
    if (rect.Shrinks() && size.x > 0 && size.y > 0 && !region.Empty()) {
        shrink = std::min({1.0f, region.Size().x / size.x, region.Size().y / size.y});
    }
    return {region.Align(size * shrink, rect.GetAnchor()), shrink};
}

float Roll(Quat rotation) {
    // The angle of the turned right axis within the plane, in degrees.
    const Vec3 right = rotation * Axis::RIGHT;
    return std::atan2(right.y, right.x) * RAD_TO_DEG;
}

// A scale that an animation sweeps through would otherwise ask for a new picture in every frame.
float ScaleStep(Vec2 scale) {
    // Rounds up to half powers of two, so 1.2 becomes about 1.41. The lower bound also keeps a
    // scale of 0 away from the logarithm.
    const float larger = std::clamp(std::max(std::abs(scale.x), std::abs(scale.y)), 0.25f, 4.0f);
    return larger == 1 ? 1 : std::exp2(std::ceil(std::log2(larger) * 2) / 2);
}

Placement PlaceAt(const Placement& parent, SceneObject& object, const Spot& spot) {
    const RectTransform& rect = RectOf(object);
    Placement placement = parent;
    placement.object = &object;
    // The flag and the rim describe the parent, copied along with its placement. They are used up
    // here and reset, and deeper objects inherit the narrowed clip instead.
    if (std::exchange(placement.clipsChildren, false)) {
        placement.clip = parent.clip.Overlap(parent.toScreen.Bounds(parent.box.Inside(parent.rim)));
    }
    placement.rim = {};
    // The box is in the object's own units with the pivot at the origin, so turning and scaling
    // happen about the pivot. A spot 100 wide shrunk by 0.5 gives a box 200 wide, which the
    // transform brings back to 100.
    placement.box = Box{}.Align(spot.box.Size() / spot.shrink, rect.Pivot());
    placement.toScreen =
        parent.toScreen * Affine::From(spot.box.At(rect.Pivot().at) + rect.Offset(), 0, Vec2(spot.shrink));
    placement.sharpness *= spot.shrink;
    // A canvas's own transform places it in the world, or means nothing.
    if (parent.object != &object) {
        const Vec2 scale(object.LocalScale());
        placement.toScreen =
            placement.toScreen * Affine::From(Vec2(object.LocalPosition()), Roll(object.LocalRotation()), scale);
        placement.sharpness *= ScaleStep(scale);
        // Skipped for a zero height scale, which would divide by zero.
        if (scale.y != 0) placement.stretch *= std::abs(scale.x / scale.y);
    }
    // Comes last, so what widgets change, such as a group's alpha or a panel's rim, passes to the
    // children that copy this placement.
    ForEachWidget(object, [&](const Widget& widget) { widget.Adjust(placement); });
    return placement;
}

std::vector<Layout::Slot> SlotsIn(const Placement& parent) {
    const auto* layout = parent.object->Get<Layout>();
    return layout && layout->Enabled() ? layout->Arrange(parent.box) : std::vector<Layout::Slot>();
}

Placement PlaceChild(const Placement& parent, const std::vector<Layout::Slot>& slots, SceneObject& child) {
    const auto slot = std::ranges::find(slots, &child, &Layout::Slot::child);
    // Children that the layout left out, being free or inactive, fall back to their anchors.
    return PlaceAt(parent, child, slot != slots.end() ? Spot{slot->box} : AnchoredSpot(child, parent.box));
}

std::optional<Placement> PlaceRoot(const Canvas& canvas) {
    const auto space = canvas.Space();
    return space ? std::optional(PlaceChild(*space, {}, canvas.Object())) : std::nullopt;
}

void WalkFrom(Placement placement, PlacementVisitor& visitor) {
    // Refusing an object skips everything below it, and Leave is not called for it.
    if (!visitor.Enter(placement)) return;
    // Arranged once for all the children, as each arrangement measures them all.
    const auto slots = SlotsIn(placement);
    // A nested canvas is not entered: it is the root of a walk of its own.
    for (SceneObject* child : placement.object->Children()) {
        if (child->ActiveSelf() && !child->Get<Canvas>()) WalkFrom(PlaceChild(placement, slots, *child), visitor);
    }
    visitor.Leave(placement);
}

}  // namespace

void Walk(const Canvas& canvas, PlacementVisitor& visitor) {
    if (const auto root = PlaceRoot(canvas)) WalkFrom(*root, visitor);
}

std::optional<Placement> Place(SceneObject& object) {
    // The climb ends at the nearest canvas; an object with none above it has no placement. The
    // layout of each ancestor on the way is arranged again.
    if (const auto* canvas = object.Get<Canvas>()) return PlaceRoot(*canvas);
    const auto parent = object.Parent() ? Place(*object.Parent()) : std::nullopt;
    return parent ? std::optional(PlaceChild(*parent, SlotsIn(*parent), object)) : std::nullopt;
}

Vec2 Measure(const SceneObject& object, Vec2 room) {
    // Room left over in a layout may be negative, so it is raised to 0 before the sides are worked
    // out.
    const Vec2 size = RectOf(object).SizeIn(glm::max(room, Vec2(0)));
    const auto* fitter = object.Get<Fitter>();
    return fitter && fitter->Enabled() ? fitter->Fit(size) : size;
}

}  // namespace brimbo
