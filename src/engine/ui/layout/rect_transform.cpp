/*
 * Reads a "Rect" from its template and answers where it lies. The side that lays out asks Region
 * for the space it may use; Bounds and ScreenBounds go the other way and work the finished
 * placement out anew through Place.
 */
#include "engine/ui/layout/rect_transform.h"

#include "engine/scene/schema.h"
#include "engine/ui/layout/placing.h"

namespace brimbo {

void RectTransform::Describe(Schema& schema) {
    schema.Field("anchor", &RectTransform::_anchor)
        .Field("pos", &RectTransform::_offset)
        .Field("size", &RectTransform::ReadSize)
        .Field("inset", &RectTransform::_insets)
        .Field("area", &RectTransform::ReadArea)
        .Field("pivot", &RectTransform::_pivot)
        .Field("shrink", &RectTransform::_shrinks)
        .Field("free", &RectTransform::_free);
}

void RectTransform::Size(Vec2 size) {
    _size = size;
    _fills = {false, false};
}

Box RectTransform::Bounds() const {
    // Off a canvas there is no parent to fill, so the plain size is set around the pivot.
    if (const auto placement = Place(Object())) return placement->box;
    return Box{}.Align(_size, _pivot);
}

Box RectTransform::ScreenBounds() const {
    const auto placement = Place(Object());
    return placement ? placement->toScreen.Bounds(placement->box) : Box{};
}

Box RectTransform::Region(const Box& parent) const {
    return Box{parent.At(_area.min), parent.At(_area.max)}.Inside(_insets);
}

void RectTransform::ReadSize(Vec2 size) {
    _size = size;
    // A side given as 0 fills: (0, 40) takes the offered width and stays 40 high.
    _fills = glm::equal(size, Vec2(0));
}

void RectTransform::ReadArea(Vec4 area) {
    _area = {{area.x, area.y}, {area.z, area.w}};
}

}  // namespace brimbo
