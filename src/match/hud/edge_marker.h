#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace brimbo {

class RectTransform;

/// `point` shortened, keeping its direction, until it lies in `area`, which holds the origin.
Vec3 PulledInto(const Box& area, Vec3 point);

/// A marker that rides the edge of an area of the screen, and points at something that is out of the picture.
class EdgeMarker : public Component {
public:
    static void Describe(Schema& schema);

protected:
    /// The ball is in play, and there is a local human to guide.
    static bool IsPlayRunning();
    /// Shows the marker only while that place in the world is off the screen.
    void PointAt(Vec3 place);
    void HideMarker();

private:
    const Box& AreaFor(Vec2 screen);

    Ref<RectTransform> _area;
    Ref<SceneObject> _body;
    Ref<SceneObject> _arrow;
    /// It goes to the area's nearest point rather than along the line from the middle, so the area may lie anywhere.
    bool _slides = false;
    // Laying the area out is too slow for every frame.
    Box _areaPixels;
    Vec2 _laidOutFor{0};
};

}  // namespace brimbo
