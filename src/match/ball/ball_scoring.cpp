#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "foundation/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/effects.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "match/flow/room_properties.h"
#include "match/hud/time_score_ui.h"
#include "match/pitch/goal.h"
#include "match/player/player.h"
#include "match/tuning.h"
#include "online/rooms/network_object.h"
#include "online/rooms/room_client.h"

namespace brimbo {
namespace {

/// The whole scoring side celebrates, and one of them decides for how long: the scorer, or after an own goal the main
/// character. A goal whose kicker is unknown counts as an own goal.
void StartCelebrations(TEAM_TYPE scorer, int kickerID) {
    const Player* kicker = ObjectManager::GetPlayerByID(kickerID);
    const Player* star = kicker && kicker->Team() == scorer ? kicker : ObjectManager::GetMainPlayer(scorer);
    for (Player* player : ObjectManager::GetPlayerList()) player->Goal(player == star, player->Team() == scorer);
}

void SetBurningSide(std::optional<TEAM_TYPE> side, float playTime) {
    if (playTime < 0) throw BadMessage("the clock cannot be before the kick-off");
    PlayManager::BurningTime(side.has_value());
    PlayManager::HomeBurning(side == TEAM_TYPE::HOME);
    PlayManager::AwayBurning(side == TEAM_TYPE::AWAY);
    // The clocks drift apart, and this is their chance to meet.
    PlayManager::PlayTimer(std::min(playTime, PlayManager::DefaultGameTime()));
    for (const auto& [defender, goal] : ObjectManager::GetGoal()) goal->BurningEffect(side == Opponent(defender));
}

}  // namespace

void Ball::Goal(bool goal) {
    if (goal == _goal) return;
    _goal = goal;
    _trail->Enabled(!goal);
    if (!goal) _scoring._counted = false;
}

/// A goal that was on its way to the master when the time ran out finds play frozen or over there, and is void.
bool Ball::CanScore() const {
    return PlayManager::GameStart() && PlayManager::MoveAvailable() && !PlayManager::GetGameOver();
}

void Ball::EnterGoal(TEAM_TYPE defender) {
    if (!_view->IsMine() || _goal || !CanScore()) return;
    Goal(true);
    _view->Call("GoalIn", Target::ALL, defender, _shootID);
}

void Ball::GoalIn(TEAM_TYPE defender, int kickerID) {
    if (!CanScore() || _scoring._counted) return;
    const TEAM_TYPE scorer = Opponent(defender);
    const Player* captain = ObjectManager::GetMainPlayer(scorer);
    Goal(true);
    PlayerID(0);
    _rigidbody->Kinematic(true);
    _shootID = ObjectManager::GetPlayerByID(kickerID) ? kickerID : 0;
    _scoring._counted = true;
    _scoring._goalID = captain ? captain->PlayerID() : 0;

    ShowGoal(defender);
    StartCelebrations(scorer, kickerID);
    PlayScene::EnableSkipUI(true, scorer == ObjectManager::LocalTeam());
    // The conceding side kicks off.
    if (defender == ObjectManager::LocalTeam()) _view->RequestOwnership();

    _scoring._run.Add(scorer);
    _scoring._unwritten = {scorer, GoalWorth(PlayManager::IsBurning(scorer))};
    if (RoomClient::IsMaster()) WriteGoal();
}

void Ball::ShowGoal(TEAM_TYPE defender) {
    ObjectManager::GetPlayer()->SetShootUI(false, 0);
    _model->SetActive(false);
    _particle->Stop();
    for (brimbo::Goal* goal : ObjectManager::GetGoalList()) goal->StopKeeper();

    const SceneObject& net = ObjectManager::GetGoal(defender)->Object();
    ShowEffect("Prefab/Effect/FX_Goal", 3, net.Position(), LookRotation(Flat(net.Forward())));
    ShowEffect("Prefab/Effect/Goal", 1, Position());
    ShowEffect("Prefab/Effect/Goal_Particle", 1, *PlayScene::GetParticleCamera(), {0, 0, 5});
    SoundManager::PlayEffect("Sound/goal_crowd");
}

/// Only the master's count ever changes the score, so both clients book the same result.
void Ball::WriteGoal() {
    const auto [scorer, worth] = *std::exchange(_scoring._unwritten, std::nullopt);
    if (PlayManager::IsBurning(scorer)) _view->Call("RPCBurningEnd", Target::ALL, PlayManager::PlayTimer());
    const char* key = scorer == TEAM_TYPE::HOME ? RoomProperties::HOME_GOAL : RoomProperties::AWAY_GOAL;
    RoomClient::CurrentRoom().SetProperties({{key, Score::OfRoom().Of(scorer) + worth}});
}

void Ball::OnMasterChanged() {
    if (_scoring._unwritten && RoomClient::IsMaster() && !PlayManager::GetGameOver()) WriteGoal();
}

void Ball::OnRoomPropertiesChanged(const PropertyTable& written) {
    PlayScene::GetTimeScoreUI()->ResetGoalUI();
    if (!written.Find(RoomProperties::HOME_GOAL) && !written.Find(RoomProperties::AWAY_GOAL)) return;
    _scoring._unwritten.reset();

    const Score score = Score::OfRoom();
    if (RoomClient::IsMaster() && !PlayManager::BurningTime()) {
        if (const auto side = SideToBurn(score, _scoring._run, PlayManager::InClosingSeconds())) CallBurningTime(*side);
    }
    if (PlayManager::InjuryTime() || score.Reaches(static_cast<int>(EtcValue("win_goal_count")))) {
        ObjectManager::CelebrationEventStart(_scoring._goalID);
        PlayManager::GameOver();
    }
}

void Ball::CallBurningTime(TEAM_TYPE side) {
    _view->Call("RPCBurningTime", Target::ALL, PlayManager::PlayTimer(), side == TEAM_TYPE::HOME);
}

void Ball::RPCBurningTime(float playTime, bool home) {
    SetBurningSide(home ? TEAM_TYPE::HOME : TEAM_TYPE::AWAY, playTime);
    PlayManager::BuringStartTime(PlayManager::DefaultGameTime() - PlayManager::PlayTimer());
    // During a celebration the news waits for the next whistle.
    if (!_goal) PlayScene::AnnounceBurningTime();
}

void Ball::RPCBurningEnd(float playTime) {
    SetBurningSide(std::nullopt, playTime);
    PlayScene::GetTimeScoreUI()->BurningOn(false, false);
    PlayScene::BurningTimeAudio(false);
}

}  // namespace brimbo
