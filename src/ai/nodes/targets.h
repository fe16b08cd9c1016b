// Nodes that point the character at somebody or something, and then run their child. When what they are after is
// missing, the target stays where it was.
#pragma once

#include "ai/tree/composites.h"
#include "base/math.h"
#include "engine/scene/ref.h"

namespace brimbo {

class TargetBall final : public Decorater {
public:
    bool Run(Player& p) override;
};

/// Another region of the pitch every second and a half.
class RandomMove final : public Decorater {
public:
    bool Run(Player& p) override;

private:
    float _timer = 0;
};

/// Somewhere around the teammate.
class TargetCelebration final : public Decorater {
public:
    bool Run(Player& p) override;

private:
    float _timer = 0;
    Vec3 _randomPos;
};

/// How far off a hunter's aim is. It changes twice a second, and is what makes the lower grades easier to get past.
class Misjudgement {
public:
    /// Call once in each tick of the hunt.
    Vec3 Advance(int aiGrade);

private:
    float _randomTimer = 0;
    Vec3 _randomPos;
};

/// The nearest opponent.
class TargetEnemy final : public Decorater {
public:
    bool Run(Player& p) override;

private:
    Misjudgement _misjudgement;
    Ref<Player> _targetPlayer;
};

/// The opponent who has the ball.
class TargetDribbler final : public Decorater {
public:
    bool Run(Player& p) override;

private:
    Misjudgement _misjudgement;
};

/// The teammate, or a second ahead of one who is running forward.
class SetPassPos final : public Decorater {
public:
    bool Run(Player& p) override;
};

}  // namespace brimbo
