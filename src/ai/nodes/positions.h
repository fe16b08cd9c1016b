// Nodes that pick a region of the pitch grid as the character's target, and then run their child.
#pragma once

#include "ai/tree/composites.h"
#include "base/math.h"
#include "engine/scene/ref.h"

namespace brimbo {

class MoveRegion;

/// Open space beside the teammate, preferably ahead: on a wing while the teammate is in the middle, and in the middle
/// while it is on a wing or about to score.
class FindAttackPos final : public Decorater {
public:
    bool Run(Player& p) override;

private:
    void Search(const Player& p, const MoveRegion& teammateRegion);

    Ref<MoveRegion> _targetRegion;
};

/// Between the ball and the character's own goal.
class FindDeffencePos final : public Decorater {
public:
    bool Run(Player& p) override;
};

/// The neighbouring region with the most room on the way to goal. It also plays the skills that carry the ball.
class FindDribblePos final : public Decorater {
public:
    /// Degrees of the lane that must be free.
    static constexpr float DRIBBLE_ANGLE = 10;
    /// The squared distance from which a character no longer crowds a region.
    static constexpr float MAX_DIST = 100;

    bool Run(Player& p) override;

private:
    static Vec3 Search(const Player& p, const MoveRegion& ownRegion);
    static float Score(const Player& p, Vec3 spot, Vec3 goal);
};

}  // namespace brimbo
