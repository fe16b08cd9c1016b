#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// Lets the scoring human pick a celebration.
class CelebrationSelectUI : public Component {
public:
    void Initialize() {}
};

}  // namespace brimbo
