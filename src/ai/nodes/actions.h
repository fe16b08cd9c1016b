// Leaves that work the character, through the same actions as the pad. They always return true.
#pragma once

#include "ai/tree/node.h"

namespace brimbo {

/// Runs to the target, and there stands watching the ball. All but the lowest grade dash now and then.
class MoveAction final : public Node {
public:
    bool Run(Player& p) override;
};

/// Punches, or throws the weapon in hand.
class PunchAction final : public Node {
public:
    bool Run(Player& p) override;
};

/// Kicks the ball to the target, harder the farther away that is.
class PassAction final : public Node {
public:
    bool Run(Player& p) override;
};

/// Shoots at goal, with no more charge than it has had time for since it took the ball.
class ShootAction final : public Node {
public:
    bool Run(Player& p) override;

private:
    void Aim(Player& p);
    void PlayBackFlip(Player& p);

    float _power = 0;  ///< Seconds of charge, chosen on the ground and kept through a jump.
    float _jumpShootTimer = 0;
};

/// Slides at the target, or with a skill kick to spend, jumps and plays that.
class TackleAction final : public Node {
public:
    bool Run(Player& p) override;
};

}  // namespace brimbo
