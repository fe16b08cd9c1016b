// From a goal to the next whistle: the celebration, the line-up and the kick-off.
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/game_timer.h"
#include "engine/scene/time.h"
#include "match/ball/ball.h"
#include "match/cast/figures.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/hud/celebration_select_ui.h"
#include "match/pitch/goal.h"
#include "match/pitch/markers.h"
#include "match/pitch/pitch.h"
#include "match/player/player.h"
#include "match/tuning.h"

namespace brimbo {
namespace {

constexpr float WHISTLE_DELAY = 3;
constexpr int FRYING_PAN = 1004;
constexpr float SHORTEST_AI_CELEBRATION = 2;

int DrawAICelebration() {
    const std::vector<int>& ids = ObjectManager::GetAICelebration();
    return ids.empty() ? 1 : ids[Random::Range(0, static_cast<int>(ids.size()))];
}

/// The share of its celebration that an AI runs about for before it picks a dance. The close-up wants one at once.
float PickFraction() {
    return PlayManager::GetGameOver() ? 0.1f : 0.5f;
}

}  // namespace

void Player::Goal(bool goal, bool celebration) {
    if (!IsMine()) return;
    if (celebration && IsHuman()) PlayScene::GetCelebrationSelectUI()->Object().SetActive(true);
    if (celebration) Status(PLAYER_STATUS::CELEBRATION);
    ShowMood(*Ani(), celebration ? MOOD::GLAD : MOOD::GLUM);
    if (goal) _stoppage._celebration = StartTask(Celebration());
}

Task Player::Celebration() {
    const float length = EtcValue("celebration_time");
    bool picked = false;
    for (const GameTimer timer; timer.Seconds() < length && !Skip();) {
        // A tackle or a knock-down may have refused it so far.
        Status(PLAYER_STATUS::CELEBRATION);
        // An opponent does for itself what a human does with the picker and the skip button.
        if (IsLocalRival()) {
            if (timer.Seconds() > SkipTime() * PickFraction() && !std::exchange(picked, true))
                CelebrateWithTeam(DrawAICelebration());
            if (timer.Seconds() > SkipTime()) Skip(true);
        }
        co_await Wait::NextFrame();
    }
    if (!OnLocalSide()) SkipTime(Random::Range(SHORTEST_AI_CELEBRATION, length));
    FinishCelebration();
}

void Player::CelebrateWithTeam(int celebrationID) {
    for (Player* player : {this, ObjectManager::GetPlayer(this)}) {
        if (!player) continue;
        // Towards the camera.
        player->Object().LookAlong(-Axis::FORWARD);
        player->Ani()->SetFloat("CelebrationID", static_cast<float>(celebrationID));
        player->Ani()->SetBool("Celebration", true);
    }
}

void Player::FinishCelebration() {
    for (Player* player : {this, ObjectManager::GetPlayer(this)}) {
        if (player) player->StandUp();
    }
    Skip(false);
    View()->Call("EndCelebration", Target::ALL);
    if (PlayManager::GetGameOver()) ObjectManager::GetBall()->View()->Call("RPCGameOver", Target::ALL);
}

/// Ends whatever it is doing, a knock-down and a celebration included.
void Player::StandUp() {
    _hurt._flyBack.Stop();
    Ani()->SetBool("Celebration", false);
    AnimationRelease();
    SlidingRelease();
}

void Player::EndCelebration() {
    PlayScene::HideCelebrationUI();
    ObjectManager::GetBall()->ResetPosition();
}

void Player::CancelStoppage() {
    _stoppage._celebration.Stop();
    _stoppage._whistle.Stop();
}

void Player::ResetPos(int goalID) {
    if (!IsMine()) return;
    PlayManager::MoveAvailable(false);
    StandStill();
    StandUp();
    if (!PlayManager::GetGameOver()) ShowMood(*Ani(), MOOD::CALM);
    ObjectManager::GetBall()->Goal(false);

    const Player* scorer = ObjectManager::GetPlayerByID(goalID);
    const bool scored = scorer && scorer->Team() == Team();
    if (scored && Skill() == SKILL::KICK_OFF_WEAPON && !_weapon) {
        View()->Call("PlayerGetWeapon", Target::MASTER, FRYING_PAN);
    }
    TakeKickOffSpot(scorer && !scored && Main() && !PlayManager::InjuryTime());

    if (!IsHuman()) return;
    _stoppage._whistle.Stop();
    _stoppage._whistle = StartTask(StartWhistle());
}

/// Whoever kicks off stands one step from the centre spot, with the ball.
void Player::TakeKickOffSpot(bool kicksOff) {
    const Vec3 spot = _identity._resetRegion->Position();
    Object().Position(kicksOff ? Normalized(spot) : spot);
    Object().LookAt(Pitch::CENTRE);
    if (kicksOff) ObjectManager::GetBall()->Keeping(PlayerID());
}

Task Player::StartWhistle() {
    if (!PlayManager::GameStart()) PlayScene::SetMatchingUI(true);
    co_await Wait::Seconds(WHISTLE_DELAY);
    PlayScene::SetMatchingUI(false);
    Whistle();
}

void Player::Whistle() {
    PlayManager::ResumePlay();
    if (PlayManager::BurningTime() && !PlayManager::GetGameOver()) PlayScene::AnnounceBurningTime();
    for (brimbo::Goal* goal : ObjectManager::GetGoalList()) goal->StartKeeper();
}

}  // namespace brimbo
