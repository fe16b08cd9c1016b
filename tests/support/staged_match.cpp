/*
 * Starts a match, stops the computer players and clears the field, then offers tests small steps
 * to arrange and run play. Steps that need time to pass run frames themselves, while Place, Wake
 * and Rest take effect without running any.
 */
#include "support/staged_match.h"

#include "ai/bt_base.h"
#include "match/flow/object_manager.h"
#include "match/flow/play_manager.h"
#include "match/flow/play_scene.h"
#include "scenario/frames.h"

namespace brimbo {
namespace {

const Vec3 OUT_OF_THE_WAY{28, Ball::RADIUS, 15};

// Called for the first reference member, so the match is running before the initializers after it
// look up the players.
Ball& KickOff(MatchVenue& venue, const MatchSetup& setup) {
    venue.KickOff(setup);
    return *ObjectManager::GetBall();
}

}  // namespace

StagedMatch::StagedMatch(const MatchSetup& setup)
    : ball(KickOff(venue, setup)),
      human(*ObjectManager::GetPlayer()),
      partner(*ObjectManager::GetPlayer(&human)),
      rival(*ObjectManager::GetMainPlayer(TEAM_TYPE::AWAY)),
      secondRival(*ObjectManager::GetPlayer(&rival)) {
    for (Player* player : {&partner, &rival, &secondRival}) Rest(*player);
    for (Player* player : {&rival, &secondRival}) player->SkinID(Player::DEFAULT_SKIN);
    ball.Object().Position(OUT_OF_THE_WAY);
    // Hits have no effect to test until this has run out.
    RunUntil([this] { return human.Invincibility() <= 0; });
}

void StagedMatch::Place(Player& player, Vec3 position, Vec3 facing) {
    player.Object().Position(position);
    player.Object().LookAlong(facing);
}

void StagedMatch::Wake(Player& player) {
    player.Object().Get<BT_Base>()->StartBT();
}

void StagedMatch::Rest(Player& player) {
    player.Object().Get<BT_Base>()->StopBT();
    player.StandStill();
}

float StagedMatch::Steer(Player& player, Vec3 direction, float seconds) {
    const Vec3 start = player.Position();
    // The move is given anew for each frame. With a step of 0.02, half a second would make 25
    // frames.
    for (int frame = 0; frame < RoundToInt(seconds / Time::STEP); ++frame) {
        player.ControlMove(direction);
        RunFrames(1);
    }
    // Straight from start to end and without height, so a path that turns back counts for less
    // than its length.
    return Length(Flat(player.Position() - start));
}

bool StagedMatch::Reaches(const Player& player, PLAYER_STATUS status, float seconds) {
    return RunUntil([&] { return player.Status() == status; }, seconds);
}

void StagedMatch::ScoreAndRestart(TEAM_TYPE scorer) const {
    // The ball goes into the other side's goal: for HOME to score, it enters AWAY's.
    ball.EnterGoal(Opponent(scorer));
    PlayScene::SkipCelebration();
    RunUntil([this] { return !ball.Goal() && PlayManager::MoveAvailable(); });
}

}  // namespace brimbo
