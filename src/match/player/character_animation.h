#pragma once

#include "engine/scene/component.h"
#include "match/player/skill.h"

namespace brimbo {

class Player;

/// What plays a body outside a match: the lobby's figures.
class LobbyFigure : public Component {
public:
    /// The foot has met the ball.
    virtual void OnShoot() = 0;
    /// An action's clip has ended.
    virtual void AnimationRelease() = 0;
};

/// Sits on every character's body, and turns its clips' events into sounds, effects and play.
/// The events fire on every client, so those that change the play check whose character it is.
class CharacterAnimation : public Component {
public:
    static void Describe(Schema& schema);

    void SetLobbyPlayer(LobbyFigure* figure) { _lobbyPlayer = figure; }

    void Shoot();
    void AcrobaticShoot();
    void ThrowWeapon();
    void EndAnimation();
    void DoubleJumpFalse();

    void AttackEffect();
    void JumpKickEffect();
    void ForceEffect();
    void StartAcrobatic();
    void StunEffect();
    void EggEffect();
    void Tackle();
    void Attack();
    void KickSpin();
    void Jump();
    void Landing() {}
    void ThrowWeaponSound();
    void TestStartTime();

private:
    void OnCreate() override;
    SceneObject& Character() const;
    bool Has(SKILL skill) const;
    bool PushesWithShot() const;
    bool KicksHere() const;
    void SendKick();

    Ref<Player> _player;  ///< None outside a match.
    Ref<LobbyFigure> _lobbyPlayer;
    Ref<SceneObject> _effect;  ///< The last long-lived effect that it started.
};

}  // namespace brimbo
