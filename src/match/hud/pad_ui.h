#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// Turns the stick and the four buttons into the local human's actions.
class PadUI : public Component {
public:
    /// The ball's holder has changed.
    void SetImage() {}
};

}  // namespace brimbo
