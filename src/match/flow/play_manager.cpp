/*
 * Takes a match from waiting for its characters to showing the result. OnUpdate decides the start
 * once the room is closed, and after the first whistle it advances a local clock on each client.
 * Only the master holds that clock against the limits, and it announces injury time or the end
 * through the ball's network object. Kick-off and result are coroutines, as both wait over several
 * frames. Some of the state is static and outlives the instance, so OnCreate has to reset it.
 */
#include "match/flow/play_manager.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/profile/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/cast/figures.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_scene.h"
#include "match/flow/room_properties.h"
#include "match/flow/score.h"
#include "match/hud/result_ui.h"
#include "match/player/player.h"
#include "match/tuning.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_client.h"
#include "services/platform/platform_manager.h"

namespace brimbo {
namespace {

constexpr float WARM_UP_SECONDS = 2;
constexpr float GAME_OVER_SECONDS = 1.5f;
constexpr float INJURY_BANNER_SECONDS = 2.5f;
/// How long a finished match waits for its last celebration.
constexpr float RESULT_PATIENCE = 15;
constexpr int LAG_PING = 300;

// The ball must already exist, as neither pointer is checked.
NetworkObject& Announcer() {
    return *ObjectManager::GetBall()->View();
}

void HaltOwnCharacters() {
    for (Player* player : ObjectManager::GetPlayerList()) {
        if (!player->IsMine()) continue;
        player->AnimationRelease();
        player->StandStill();
    }
}

// The lead is seen from each character's own side: at 3-1 a home character acts on +2 and an away
// one on -2.
void ActOwnResults() {
    const Score score = Score::OfRoom();
    for (const Player* player : ObjectManager::GetPlayerList()) {
        const int lead = score.Of(player->Team()) - score.Of(Opponent(player->Team()));
        if (player->IsMine()) ShowMood(*player->Ani(), MoodAtLead(lead));
    }
}

void CoverLag() {
    const bool lagging = RoomClient::Ping() > LAG_PING;
    // Acting only on a change keeps the popup from being opened or closed anew every frame.
    if (lagging == PopupManager::IsLoading()) return;
    lagging ? PopupManager::EnableLoadingUI() : PopupManager::DisableLoadingUI();
}

}  // namespace

void PlayManager::Initialize() {
    AdoptOrCreate("PlayManager", Lifetime::SCENE);
    LoadPlayInfo();
}

void PlayManager::LoadPlayInfo() {
    _instance->_gameType = GAME_TYPE{RoomClient::CurrentRoom().Properties().Int(RoomProperties::GAME_TYPE)};
}

void PlayManager::OnCreate() {
    _playStatus = PLAY_STATUS::PLAY;
    _moveAvailable = true;
    _homeBurning = _awayBurning = _injuryTime = false;
    // Reading the length again also drops the INJURY_TIME that an earlier match may have added.
    _defaultGameTime = EtcValue("default_game_time");
    // DecideStart waits for the room to be closed, so this line is what sets the kick-off going.
    if (RoomClient::IsMaster()) RoomClient::CurrentRoom().Open(false);
}

void PlayManager::OnUpdate() {
    if (!RoomClient::IsConnected()) return;
    if (!_rpcStart && !RoomClient::CurrentRoom().Open()) DecideStart();
    if (!_gameStart) return;

    WatchForMissingResult();
    // The clock moves before the master's decisions, so they judge this frame's time.
    RunClock();
    if (RoomClient::IsMaster() && !_gameOver) {
        DecideTimeUp();
        DecideLateBurning();
    }
    CoverLag();
}

void PlayManager::DecideStart() {
    // Set first, so that OnUpdate comes here once per instance.
    _rpcStart = true;
    if (RoomClient::IsMaster() && UserManager::AiGame()) {
        ObjectManager::CreateAI();
        Announcer().Call("RPCGameStart", Target::ALL);
        PlatformManager::Analytics().PushEvent(ANALYTICS_EVENT::MATCH_AI);
    } else {
        // Against a human both clients run the routine, and it settles by itself who calls the
        // kick-off.
        StartTask(GameStartRoutine());
        PlatformManager::Analytics().PushEvent(ANALYTICS_EVENT::MATCH_USER);
    }
}

Task PlayManager::GameStartRoutine() {
    while (ObjectManager::GetPlayerList().size() < ObjectManager::FULL_PITCH) {
        // An opponent who left before this scene opened was never replaced, and would be waited for in vain.
        if (RoomClient::CurrentRoom().PlayerCount() == 1) ObjectManager::CreateAI();
        co_await Wait::NextFrame();
    }
    co_await Wait::Seconds(WARM_UP_SECONDS);

    // The guest stands by, in case the master leaves without having called the kick-off.
    while (!RoomClient::IsMaster() && !ObjectManager::GetBall()->IsOnPitch()) co_await Wait::NextFrame();
    // The guest gets here as the new master or because the ball is already in play. Only in the
    // first case is the kick-off still to be called.
    if (!ObjectManager::GetBall()->IsOnPitch()) Announcer().Call("RPCGameStart", Target::ALL);
}

void PlayManager::ResumePlay() {
    _moveAvailable = true;
    if (!GetGameOver()) {
        SoundManager::PlayEffect("Sound/whistle_gamestart");
        PlayScene::StartEffect();
    }
    // Later kick-offs skip this. The flag opens the rest of OnUpdate, and with it the clock.
    if (!GameStart()) {
        SoundManager::PlayBGM("Sound/ingame_bgm", true);
        GameStart(true);
    }
}

void PlayManager::RunClock() {
    // From the draw until the next whistle the clock is held where injury time begins. With a
    // length of 120 and 60 seconds of injury time, the limit becomes 180 and the timer stays at
    // 120.
    const bool awaitingGoldenGoal = _injuryTime && !_moveAvailable && !_gameOver;
    _playTimer =
        awaitingGoldenGoal ? _defaultGameTime - INJURY_TIME : std::min(_playTimer + Time::Delta(), _defaultGameTime);
}

void PlayManager::DecideTimeUp() {
    if (_gameType != GAME_TYPE::DEFAULT || _playTimer < _defaultGameTime) return;
    // With _injuryTime set, a second time-up ends the match even if it is still a draw.
    if (!_injuryTime && Score::OfRoom().IsDraw()) {
        // The master acts at once and so tells only the others. The longer limit also makes the
        // time-up test fail in the next frame.
        InjuryTimeStart();
        Announcer().Call("RPCInjuryTime", Target::OTHERS);
    } else {
        Announcer().Call("RPCGameOver", Target::ALL);
    }
}

void PlayManager::DecideLateBurning() {
    // The check is not used up while a side is burning. It is made later if burning ends within
    // the closing seconds.
    if (_burningCheck || _burningTime || !InClosingSeconds()) return;
    _burningCheck = true;
    if (const auto side = SideFarBehind(Score::OfRoom())) ObjectManager::GetBall()->CallBurningTime(*side);
}

void PlayManager::InjuryTimeStart() {
    // A repeated call must not lengthen the match twice.
    if (_injuryTime || GetGameOver()) return;
    HaltOwnCharacters();
    ShowEffect("Prefab/Effect/Injurytime", INJURY_BANNER_SECONDS);
    _injuryTime = true;
    _defaultGameTime += INJURY_TIME;
    _moveAvailable = false;
    Announcer().Call("ResetBall", Target::ALL);
}

void PlayManager::GameOver() {
    _instance->_gameOver = true;
    // After a goal the result is left to a later SetGameOverUI, at the latest the one from
    // WatchForMissingResult.
    if (!ObjectManager::GetBall()->Goal()) SetGameOverUI();
}

void PlayManager::WatchForMissingResult() {
    if (!_gameOver || _overUi) return;
    _endTimer += Time::Delta();
    if (_endTimer > RESULT_PATIENCE) SetGameOverUI();
}

void PlayManager::SetGameOverUI() {
    _instance->_gameOver = true;
    // The exchange tests and sets the flag in one step, so several callers may ask for the ending.
    if (std::exchange(_instance->_overUi, true)) return;
    SoundManager::PlayEffect("Sound/whistle_gameend");
    ShowEffect("Prefab/Effect/Gameover", GAME_OVER_SECONDS);
    ActOwnResults();
    _instance->StartTask(_instance->GameOverRoutine());
}

Task PlayManager::GameOverRoutine() {
    co_await Wait::Seconds(GAME_OVER_SECONDS);
    // Halting waits until now to give the moods from ActOwnResults the length of the banner.
    HaltOwnCharacters();
    PlayScene::HideCelebrationUI();
    PlayScene::GetResultUI()->Object().SetActive(true);
}

}  // namespace brimbo
