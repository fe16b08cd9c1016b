/*
 * Turns a distance in centimetres into the UI's drag threshold in pixels when the component is
 * created.
 */
#include "screens/widgets/touch_sensitive.h"

#include "engine/os/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/ui.h"

namespace brimbo {

void TouchSensitive::Describe(Schema& schema) {
    schema.Field("dragThresholdCM", &TouchSensitive::dragThresholdCM);
}

void TouchSensitive::SetDragThreshold() const {
    // At 160 dots per inch, 0.5 cm gives 0.5 * 160 / 2.54 = 31.49, cut to 31.
    Ui::DragThreshold(static_cast<int>(dragThresholdCM * Screen::Dpi() / inchToCm));
}

}  // namespace brimbo
