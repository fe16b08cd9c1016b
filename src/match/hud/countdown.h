#pragma once

#include "engine/scene/component.h"

namespace brimbo {

class Label;

/// Seconds running out on a label, to the nearest whole one.
class Countdown {
public:
    void Start(float seconds, Label& label);
    /// One frame.
    void Advance(Label& label);
    bool IsOver() const { return _timer <= 0; }

private:
    void Show(Label& label) const;

    float _timer = 0;
};

}  // namespace brimbo
