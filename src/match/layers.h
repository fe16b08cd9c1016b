#pragma once

#include "engine/scene/layers.h"

namespace brimbo {

/// The layers that the match's rules ask about. docs/match.md shows which of them meet.
struct MatchLayers {
    static const MatchLayers& Get();

    Layer ground = Layer::Named("Ground");
    Layer ball = Layer::Named("Ball");
    Layer punch = Layer::Named("Punch");  ///< The keepers' devices.
    Layer weapon = Layer::Named("Weapon");
    Layer player = Layer::Named("Player");      ///< The controllers' capsules: exactly one for each character.
    Layer fence = Layer::Named("Fence");        ///< The walls and the nets.
    Layer goalPost = Layer::Named("GoalPost");  ///< The posts, the bars and the keepers.

    /// What stops a dribble, a fly-back or a push.
    LayerMask barriers = LayerMask::Of({"Fence", "GoalPost"});
};

inline const MatchLayers& MatchLayers::Get() {
    static const MatchLayers layers;
    return layers;
}

}  // namespace brimbo
