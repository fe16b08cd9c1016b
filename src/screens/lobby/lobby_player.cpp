/*
 * Translates the lobby's orders into animator parameters. A kick raises a flag that OnShoot
 * lowers, and IsNext reports it to whoever waits for the ball to be struck.
 */
#include "screens/lobby/lobby_player.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "screens/widgets/figure.h"

namespace brimbo {

void LobbyPlayer::OnCreate() {
    _ani = Object().Get<Animator>();
    Object().Get<CharacterAnimation>()->SetLobbyPlayer(this);
}

void LobbyPlayer::ShootStart() {
    _shoot = true;
    _ani->SetBool("Shoot", true);
}

void LobbyPlayer::Run() {
    constexpr float RUNNING = 100;  // The animator's "Speed" is a squared speed.
    _ani->SetFloat("Speed", RUNNING);
}

void LobbyPlayer::AnimationRelease() {
    if (!_ani) return;
    ChangeAnimation(0);
    _ani->SetBool("Shoot", false);
    _ani->SetFloat("Speed", 0);
}

void LobbyPlayer::ChangeAnimation(int id) {
    Figure::Celebrate(*_ani, id);
}

}  // namespace brimbo
