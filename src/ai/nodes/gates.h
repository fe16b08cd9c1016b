// The gates choose the branch for the state of play. Each runs its child when the situation is its own.
#pragma once

#include "ai/tree/composites.h"

namespace brimbo {

/// Before the first whistle. While the loading overlay covers the match it takes the tick and does nothing.
class WaitPlay final : public Decorater {
public:
    bool Run(Player& p) override;
};

/// From a goal until the ball is back for the kick-off.
class GoalInPlay final : public Decorater {
public:
    bool Run(Player& p) override;
};

/// The ball is free, or the character is in a skill kick, which this branch steers.
class BallEmpty final : public Decorater {
public:
    bool Run(Player& p) override;
};

/// The character has the ball, or is finishing an air move that began with it.
class BallMine final : public Decorater {
public:
    bool Run(Player& p) override;
};

class BallTeam final : public Decorater {
public:
    bool Run(Player& p) override;
};

class BallEnemy final : public Decorater {
public:
    bool Run(Player& p) override;
};

/// Whether to shoot now. From middling range it gives way when its child says that the teammate wants the ball.
class CheckShootScore final : public Decorater {
public:
    /// Degrees of the cone towards the goal that must be free.
    static constexpr float SHOOT_ANGLE = 30;

    bool Run(Player& p) override;

private:
    float _score = 0;
};

}  // namespace brimbo
