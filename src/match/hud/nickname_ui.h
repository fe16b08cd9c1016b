#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// The nameplate over a character.
class NicknameUI : public Component {
public:
    /// The ball's holder has changed.
    void SetColor() {}
};

}  // namespace brimbo
