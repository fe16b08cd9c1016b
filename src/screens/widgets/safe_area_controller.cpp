/*
 * Converts the screen's safe area from pixels to fractions and anchors the panel to it once, at
 * start.
 */
#include "screens/widgets/safe_area_controller.h"

#include "engine/scene/schema.h"
#include "engine/ui/layout/rect_transform.h"

namespace brimbo {

void SafeAreaController::Describe(Schema& schema) {
    using Self = SafeAreaController;
    schema.Field("minX", &Self::_enableMinX)
        .Field("minY", &Self::_enableMinY)
        .Field("maxX", &Self::_enableMaxX)
        .Field("maxY", &Self::_enableMaxY);
}

Box SafeAreaController::Anchors(const ScreenRect& safeArea, Vec2 screen) const {
    const Vec2 min = Vec2(safeArea.x, safeArea.y) / screen;
    const Vec2 max = Vec2(safeArea.x + safeArea.width, safeArea.y + safeArea.height) / screen;
    // On a screen 2000 pixels high, a safe area from y = 100 with height 1850 gives 0.05 and
    // 0.975; an edge turned off gives 0 or 1.
    return {{_enableMinX ? min.x : 0, _enableMinY ? min.y : 0}, {_enableMaxX ? max.x : 1, _enableMaxY ? max.y : 1}};
}

void SafeAreaController::OnStart() {
    const Ref panel = Object().Get<RectTransform>();
    panel->Area(Anchors(Screen::SafeArea(), Vec2(Screen::Width(), Screen::Height())));
}

}  // namespace brimbo
