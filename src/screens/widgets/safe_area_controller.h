#pragma once

#include "engine/os/screen.h"
#include "engine/scene/component.h"
#include "engine/ui/box.h"

namespace brimbo {

/// Keeps a full-screen panel clear of notches and rounded corners. Its object needs a Rect.
class SafeAreaController : public Component {
public:
    /// Fields: `minX`, `minY`, `maxX`, `maxY`. An edge that is turned off stays at the edge of the screen.
    static void Describe(Schema& schema);

    /// The panel's corners as fractions of a screen of that many pixels.
    Box Anchors(const ScreenRect& safeArea, Vec2 screen) const;

private:
    void OnStart() override;

    bool _enableMinX = true;
    bool _enableMinY = true;
    bool _enableMaxX = true;
    bool _enableMaxY = true;
};

}  // namespace brimbo
