#pragma once

#include "match/player/player_brain.h"

namespace brimbo {

/// A behaviour tree that drives a character, on the client that owns the character.
class BT_Base : public PlayerBrain {
public:
    /// Builds the tree and starts it.
    void Init() override = 0;
    /// The first tick runs inside the call.
    virtual void StartBT() = 0;
    virtual void StopBT() = 0;

protected:
    virtual Task BehaviorProcess() = 0;
};

}  // namespace brimbo
