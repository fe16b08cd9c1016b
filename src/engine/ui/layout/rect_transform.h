#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace brimbo {

class DataNode;

/// "Rect" in templates: where a UI object lies in its parent. An object without one fills its parent.
///
/// The object's own transform applies on top: its local position shifts it, and its scale and roll act about the pivot.
class RectTransform : public Component {
public:
    static void Describe(Schema& schema);

    /// The shift from the anchored place, in units; y is up.
    Vec2 Offset() const { return _offset; }
    void Offset(Vec2 offset) { _offset = offset; }
    /// The size as laid out. Setting it fixes both sides, also at 0.
    Vec2 Size() const { return Bounds().Size(); }
    void Size(Vec2 size);
    /// The part of the parent that it is placed in, as fractions: (0, 0) to (1, 1) unless a safe area narrows it.
    const Box& Area() const { return _area; }
    void Area(const Box& area) { _area = area; }

    /// The laid-out rectangle in its own units, around the pivot.
    Box Bounds() const;
    /// The same in pixels from the window's bottom left corner.
    Box ScreenBounds() const;

    // For the layout code.
    /// What is left of the parent's box after the area and the insets.
    Box Region(const Box& parent) const;
    /// The size that it takes when offered `room`.
    Vec2 SizeIn(Vec2 room) const { return glm::mix(_size, room, _fills); }
    glm::bvec2 Fills() const { return _fills; }
    Anchor GetAnchor() const { return _anchor; }
    Anchor Pivot() const { return _pivot; }
    /// It is scaled down where it would overflow its region.
    bool Shrinks() const { return _shrinks; }
    /// A Layout on the parent leaves it alone.
    bool Free() const { return _free; }

private:
    void ReadSize(Vec2 size);
    void ReadArea(Vec4 area);

    Box _area{{0, 0}, {1, 1}};
    Insets _insets;
    Anchor _anchor;
    Anchor _pivot;
    Vec2 _offset{0, 0};
    Vec2 _size{0, 0};
    glm::bvec2 _fills{true, true};
    bool _shrinks = false;
    bool _free = false;
};

}  // namespace brimbo
