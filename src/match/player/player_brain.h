#pragma once

#include "engine/scene/component.h"

namespace brimbo {

/// Whatever plays an AI character. It sits on the character's object.
class PlayerBrain : public Component {
public:
    /// Begins to play. Called before the character's first frame, on the client that owns it.
    virtual void Init() = 0;
};

}  // namespace brimbo
