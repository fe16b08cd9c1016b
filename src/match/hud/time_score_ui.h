#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// The names, the score and the clock.
class TimeScoreUI : public Component {
public:
    void ResetGoalUI() {}
    void BurningOn(bool /*on*/, bool /*home*/) {}
};

}  // namespace brimbo
