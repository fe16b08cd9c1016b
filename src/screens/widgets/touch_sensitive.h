#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// Makes a press turn into a drag after the same distance on every screen, however fine its pixels.
class TouchSensitive : public Component {
public:
    /// Field: `dragThresholdCM`.
    static void Describe(Schema& schema);

    void SetDragThreshold() const;

    float dragThresholdCM = 0.5f;

private:
    static constexpr float inchToCm = 2.54f;

    void OnCreate() override { SetDragThreshold(); }
};

}  // namespace brimbo
