#include "foundation/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/player/player.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_client.h"

namespace brimbo {
namespace {

constexpr float LINE_UP_DELAY = 0.5f;
/// Long enough to read the banner.
constexpr float INJURY_LINE_UP_DELAY = 2.5f;

}  // namespace

void Ball::RPCGameStart() {
    if (std::exchange(_onPitch, true)) return;
    Appear();
    for (Player* player : ObjectManager::GetPlayerList()) player->ResetPos(0);
}

void Ball::RPCWhistle() {
    PlayManager::ResumePlay();
}

void Ball::RPCInjuryTime() {
    PlayManager::InjuryTimeStart();
}

void Ball::RPCGameOver(const CallInfo& info) {
    // A guest only reports that the deciding goal has been celebrated. That the match is over, the master knows first.
    const bool fromMaster = info.sender == RoomClient::CurrentRoom().MasterId();
    if (!fromMaster && !PlayManager::GetGameOver()) throw BadMessage("only the master ends a running match");
    PlayScene::BurningTimeAudio(false);
    PlayManager::SetGameOverUI();
}

void Ball::ResetPosition() {
    if (_goal && _view->IsMine()) _view->Call("ResetBall", Target::ALL);
}

void Ball::ResetBall() {
    ObjectManager::CelebrationEventEnd();
    if (PlayManager::GetGameOver()) return PlayManager::SetGameOverUI();

    SoundManager::StopPlayOneShot();
    if (PlayManager::InjuryTime()) SoundManager::PlayEffect("Sound/whistle_gameend");
    StopVelocity();
    if (!_goal && !PlayManager::InjuryTime()) return FindResetPosition();

    // Injury time, or a leaver, can break into a stoppage. What is left of that one must not restart play again later.
    for (Player* player : ObjectManager::GetPlayerList()) player->CancelStoppage();
    PlayScene::HideCelebrationUI();
    _scoring._lineUp.Stop();
    _scoring._lineUp = StartTask(LineUp());
}

Task Ball::LineUp() {
    co_await Wait::Seconds(PlayManager::InjuryTime() ? INJURY_LINE_UP_DELAY : LINE_UP_DELAY);
    if (PlayManager::GetGameOver()) co_return PlayManager::SetGameOverUI();

    for (Player* player : ObjectManager::GetPlayerList()) {
        player->Skip(false);
        player->ResetPos(_scoring._goalID);
    }
    // The ball starts free, at the feet of whoever kicks off.
    PlayerID(0);
    StopVelocity();
    if (_view->IsMine()) Object().Position(RESET_POSITION);
    Appear();
    Goal(false);
    _scoring._unwritten.reset();
}

}  // namespace brimbo
