#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// Counts down a celebration, and lets the scoring side cut it short.
class SkipUI : public Component {
public:
    bool Mine() const { return _mine; }
    void Mine(bool mine) { _mine = mine; }

private:
    bool _mine = false;
};

}  // namespace brimbo
