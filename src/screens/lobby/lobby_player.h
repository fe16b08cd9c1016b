#pragma once

#include "match/player/character_animation.h"

namespace brimbo {

class Animator;

/// Works a character's body in the lobby, where there is no Player above it.
class LobbyPlayer : public LobbyFigure {
public:
    void ShootStart();
    void OnShoot() override { _shoot = false; }
    /// False from the start of a kick until the foot meets the ball.
    bool IsNext() const { return !_shoot; }

    void Run();
    /// Back to standing.
    void AnimationRelease() override;
    /// Plays the celebration of that id from its start; 0 ends it.
    void ChangeAnimation(int id);

private:
    void OnCreate() override;

    Ref<Animator> _ani;
    bool _shoot = false;
};

}  // namespace brimbo
