// The drill on the lobby's pitch: a pass, a shot, and back to the mark.
#include "base/random.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/string_manager.h"
#include "screens/lobby/lobby_ball.h"
#include "screens/lobby/lobby_player.h"
#include "screens/lobby/main_scene.h"
#include "screens/lobby/player_talk_ui.h"

namespace brimbo {
namespace {

// Seconds.
constexpr float BREATHER = 1.5f;
constexpr float SHOT_TIME = 2.5f;
constexpr float TALK_TIME = 2;

/// The share of its remaining way that a pass rolls in a second.
constexpr float PASS_ROLL = 2;
// This speed and the next two are amounts per second, scaled by the frame time where they are
// used.
constexpr float RUN_SPEED = 5.8f;
constexpr float JOG_SPEED = 3;
constexpr float TURN_SPEED = 720;
constexpr float KICKING_DISTANCE = 1;
constexpr float ON_THE_MARK = 0.5f;
constexpr float FACING_TOLERANCE = 1;
// An offset added to the ball's position, not a place to put it.
const Vec3 OUT_OF_SIGHT{0, 100, 0};

// A kind of remark. The stem and a line number make the text's key, such as "pass_talk_7"; `size`
// multiplies TALK_SCALE, so 1.2 gives a bubble scale of 0.018.
struct Remark {
    const char* keyStem;
    float chance;
    float size;
};
constexpr Remark PASS_REMARK{"pass_talk_", 0.3f, 1.2f};
constexpr Remark SHOT_REMARK{"shoot_talk_", 0.6f, 1};
constexpr int TALK_LINES = 10;
constexpr float TALK_SCALE = 0.015f;

// Across, the aim lies within 13.5 of the centre; in height, from 3 to 19.5. The depth is drawn as
// a whole number from -50 upwards.
Vec3 RandomShot() {
    return {Random::Range(-13.5f, 13.5f), Random::Range(0.0f, 16.5f) + 3,
            static_cast<float>(Random::Range(0, 15) - 50)};
}

// Polls once a frame until the figure's animation reports its next stage. The figure is taken by
// value, so the coroutine holds its own reference while it is suspended.
Task KickOf(Ref<LobbyPlayer> figure) {
    while (!figure->IsNext()) co_await Wait::NextFrame();
}

// Moves over the ground only: the target takes the figure's own height first.
void StepTowards(SceneObject& figure, Vec3 target, float speed) {
    const Vec3 position = figure.Position();
    figure.Position(MoveTowards(position, WithY(target, position.y), speed * Time::Delta()));
}

void TurnTowards(SceneObject& figure, Quat facing) {
    figure.LocalRotation(RotateTowards(figure.LocalRotation(), facing, TURN_SPEED * Time::Delta()));
}

}  // namespace

// Coins stop in either case. `must` carries on even when no drill is running, and `reset` also
// sends the figures to their marks; without it they stay where they stopped.
void MainScene::StopAndResetLobbyProcess(bool reset, bool must) {
    MainScene& lobby = *_instance;
    lobby.StopCoinAnimation();
    if (!lobby.IsPractising() && !must) return;
    // The member is emptied before the process is stopped, so no stale handle is left in it.
    std::exchange(lobby._lobbyProcess, {}).Stop();
    if (reset) lobby.SendFiguresToMarks();
    lobby.ReturnBall();
}

void MainScene::ReturnBall() {
    _ball->ShootEnd();
    _ball->Trail(false);
    _ball->Object().Position(_ballStartPos);
}

// Returns whether a bubble was shown. With a rate of 0.3, a draw of 0.25 shows one and a draw of
// 0.4 does not.
bool MainScene::CreatePlayerTalk(SceneObject& obj, std::string_view talk, float rate, float size) {
    if (rate < Random::Value()) return false;
    const Ref bubble = ResourceManager::Load("Prefab/UI/PlayerTalkUI", nullptr, {}, {}, Vec3(TALK_SCALE * size));
    bubble->Get<PlayerTalkUI>()->Initialize(obj, StringManager::GetString(talk), TALK_TIME);
    return true;
}

Task MainScene::LobbyProcess() {
    int line = Random::Range(0, TALK_LINES);
    // Captures `line` by reference, so each call speaks the current round's line.
    const auto say = [&](SceneObject& speaker, const Remark& remark) {
        return CreatePlayerTalk(speaker, remark.keyStem + std::to_string(line), remark.chance, remark.size);
    };
    while (true) {
        if (_waitLobbyProcess) co_await Wait::NextFrame();
        // A short step through the lines, so that none comes twice running.
        line = (line + Random::Range(1, 4)) % TALK_LINES;
        _playerObj->AnimationRelease();
        _aiObj->AnimationRelease();
        ReturnBall();
        co_await Wait::Seconds(BREATHER);

        _ball->Trail(true);
        _aiObj->ShootStart();
        // Kept for the shot below: the player may speak only if the partner did not, so a round
        // has one bubble at most.
        const bool partnerSpoke = say(*_aiPos, PASS_REMARK);
        co_await KickOf(_aiObj);
        co_await RunOntoPass();

        _playerObj->ShootStart();
        if (!partnerSpoke) say(_playerObj->Object(), SHOT_REMARK);
        co_await KickOf(_playerObj);
        co_await ShootAtGoal();
        co_await WalkBack();
    }
}

// Rolls the ball and runs the player after it until they are within KICKING_DISTANCE. That
// distance counts height too, which the run never changes, so the two must stand at nearly the
// same height for the loop to end.
Task MainScene::RunOntoPass() {
    SoundManager::PlayEffect("Sound/shoot_normal");
    const Vec3 target = _ballEndPos + Vec3{Random::Range(-1.0f, 1.0f), 0, Random::Range(1.0f, 2.0f)};
    SceneObject& ball = _ball->Object();
    while (Distance(ball.Position(), _playerObj->Object().Position()) >= KICKING_DISTANCE) {
        // Covers a share of what is left, so the pass slows as it nears its target: at 60 frames a
        // second, a thirtieth of the remaining way each frame.
        ball.Position(Lerp(ball.Position(), target, PASS_ROLL * Time::Delta()));
        _playerObj->Run();
        StepTowards(_playerObj->Object(), ball.Position(), RUN_SPEED);
        co_await Wait::NextFrame();
    }
}

Task MainScene::ShootAtGoal() {
    SoundManager::PlayEffect("Sound/shoot_strong");
    ++_testShootCount;
    _ball->Shoot(RandomShot());
    // The shot gets its full time before the goal is checked; a miss ends here and leaves the ball
    // where it is until ReturnBall.
    co_await Wait::Seconds(SHOT_TIME);
    if (!_ball->IsGoal()) co_return;

    ++_testGoal;
    SceneObject& ball = _ball->Object();
    // Started before the ball is moved, as the coins need the place where it went in. It is not
    // awaited, so the player walks back meanwhile.
    _effectProcess = StartTask(AddLobbyCoinAnimation(ball.Position()));
    _ball->Trail(false);
    ball.Position(ball.Position() + OUT_OF_SIGHT);
}

// Two stages: walk to within ON_THE_MARK while facing against the mark's forward direction, then
// turn on the spot to the mark's own rotation.
Task MainScene::WalkBack() {
    const Ref figure = &_playerObj->Object();
    while (Distance(figure->Position(), _playerStartPos) >= ON_THE_MARK) {
        _playerObj->Run();
        StepTowards(*figure, _playerStartPos, JOG_SPEED);
        TurnTowards(*figure, LookRotation(-_playerPos->Forward()));
        co_await Wait::NextFrame();
    }
    _playerObj->AnimationRelease();
    while (Angle(figure->LocalRotation(), _playerPos->LocalRotation()) >= FACING_TOLERANCE) {
        TurnTowards(*figure, _playerPos->LocalRotation());
        co_await Wait::NextFrame();
    }
}

}  // namespace brimbo
