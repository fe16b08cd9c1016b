#pragma once

#include "base/random.h"
#include "scenario/match/pad_hands.h"

namespace brimbo {

class Ball;
class Player;

/// Plays the local human about as well as a person who knows the game. It only looks at the pitch and works the
/// gamepad, takes a moment to react, and draws from a generator of its own. It plays online matches too.
class PadBot {
public:
    explicit PadBot(uint64_t seed) : _random(seed) {}

    /// Call before each frame. Outside play it keeps its hands off.
    void Play();

private:
    void Steer(Vec3 direction);
    void Decide(const Player& me, const Ball& ball);
    void Attack(const Player& me);
    void Shoot(const Player& me);
    void Evade(const Player& me);
    void Support(const Player& me, const Player& holder);
    void Defend(const Player& me, const Player& holder);
    void Challenge(const Player& me, float distance);
    void Chase(const Player& me, const Ball& ball);
    bool FetchItem(const Player& me, float reach);
    bool Chance(float share) { return _random.Value() < share; }

    RandomStream _random;
    PadHands _hands;
    float _untilDecision = 0;
    float _aimAcross = 0;  ///< Where in the goal's mouth this attack is heading.
};

}  // namespace brimbo
