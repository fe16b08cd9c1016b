// Leaves that answer a question and leave the character alone.
#pragma once

#include "ai/tree/node.h"

namespace brimbo {

/// Whether to roam after a goal: all do, but for the scoring side's second character. Now and then it shows how it
/// feels.
class CelebrationCondition final : public Node {
public:
    bool Run(Player& p) override;

private:
    int emojiID = 0;
};

/// The character is nearer the ball than its teammate.
class ClosetBallCondition final : public Node {
public:
    bool Run(Player& p) override;
};

/// The ball is in the half that the character attacks.
class AttackBallCondition final : public Node {
public:
    bool Run(Player& p) override;
};

/// The target is within a punch.
class PunchDistCondition final : public Node {
public:
    bool Run(Player& p) override;
};

/// The teammate is calling for the ball.
class RequestPassCondition final : public Node {
public:
    bool Run(Player& p) override;
};

/// The ball is right in front of the character's own goal.
class DeffenceBallCondition final : public Node {
public:
    bool Run(Player& p) override;
};

/// A pass to the target is worth playing: the lane is wide open and the receiver unmarked. The receiver too blocks a
/// lane, so only a ball into the path of a forward run ever scores enough.
class PassScoreCondition final : public Node {
public:
    /// Degrees of the narrowest lane that earns anything.
    static constexpr float PASS_ANGLE = 20;

    bool Run(Player& p) override;

private:
    float _score = 0;
};

}  // namespace brimbo
