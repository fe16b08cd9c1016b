#pragma once

#include "match/hud/countdown.h"

namespace brimbo {

/// Counts down a celebration, and lets the scoring side cut it short.
class SkipUI : public Component {
public:
    static void Describe(Schema& schema);

    /// The local side has scored. It takes effect when the widget is next shown.
    bool Mine() const { return _mine; }
    void Mine(bool mine) { _mine = mine; }

private:
    void OnShow() override;
    void OnUpdate() override;

    Ref<SceneObject> _mySkip;
    Ref<SceneObject> _timeCount;
    Ref<Label> _timeText;
    Countdown _timer;
    bool _mine = false;
};

}  // namespace brimbo
