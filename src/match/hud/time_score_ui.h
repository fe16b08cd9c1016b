#pragma once

#include <cstdint>
#include <optional>

#include "base/color.h"
#include "engine/scene/component.h"

namespace brimbo {

class Label;
class Tween;

/// The names, the score and the clock.
class TimeScoreUI : public Component {
public:
    static void Describe(Schema& schema);

    /// Redraws the names and the score.
    void ResetGoalUI();
    /// Marks the home or the away side as burning, or neither.
    void BurningOn(bool on, bool home);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> _text;
    Ref<Label> _homeName;
    Ref<Label> _awayName;
    Ref<Label> _goalScore;
    Ref<Tween> _goalBounce;
    Ref<SceneObject> _homeBurning;
    Ref<SceneObject> _awayBurning;
    Color _lateColor;                    ///< Of the clock in its last seconds.
    std::optional<int64_t> _remainTime;  ///< The whole seconds on the clock.
};

}  // namespace brimbo
