/*
 * Tests the state of play and runs the child only if the test holds; a false result hands the tick
 * to the next branch of the root. The tests overlap, so they rely on the root asking them in its
 * order. CheckShootScore treats its child differently: a true answer from it turns the shot down.
 */
#include "ai/nodes/gates.h"

#include "ai/nodes/situation.h"
#include "foundation/popups/popup_manager.h"
#include "match/flow/play_manager.h"
#include "match/pitch/pitch_util.h"

namespace brimbo {
namespace {

// A shot scores 100 on the goal line and 0 from 40 units away.
constexpr float SCORE_LOST_PER_SQUARED_UNIT = 0.0625f;
// The three limits lie at about 8.9, 12.6 and 20 units from the goal.
constexpr float POINT_BLANK_SCORE = 95;
constexpr float SURE_SCORE = 90;
constexpr float LONG_SHOT_SCORE = 75;

bool IsInAirMoveWithBall(const Player& p) {
    return p.Status() == PLAYER_STATUS::JUMP_SHOOT || p.JumpDash();
}

bool TeammateHoldsBall(const Player& p) {
    const Player* teammate = Teammate(p);
    return teammate && teammate->HoldsBall();
}

}  // namespace

bool WaitPlay::Run(Player& p) {
    if (p.IsMine() && PopupManager::IsLoading()) return true;
    return !PlayManager::GameStart() && Decorater::Run(p);
}

bool GoalInPlay::Run(Player& p) {
    return TheBall().Goal() && Decorater::Run(p);
}

bool BallEmpty::Run(Player& p) {
    // During an air move with the ball, BallMine must get the tick even if the ball counts as
    // free.
    const bool loose = TheBall().IsFree() && !IsInAirMoveWithBall(p);
    return (loose || IsJumpKicking(p)) && Decorater::Run(p);
}

bool BallMine::Run(Player& p) {
    return (p.HoldsBall() || IsInAirMoveWithBall(p)) && Decorater::Run(p);
}

bool BallTeam::Run(Player& p) {
    return TeammateHoldsBall(p) && Decorater::Run(p);
}

bool BallEnemy::Run(Player& p) {
    // This holds for a loose ball too, but the root has offered that to BallEmpty first.
    return !p.HoldsBall() && !TeammateHoldsBall(p) && Decorater::Run(p);
}

bool CheckShootScore::Run(Player& p) {
    // A back flip under way has to keep reaching ShootAction, whose timer decides when to strike.
    if (p.Status() == PLAYER_STATUS::JUMP_SHOOT) return true;
    if (p.JumpDash()) return false;

    const Vec3 goal = TargetGoalPosition(p);
    _score = 100 - std::min(SquaredLength(goal - p.Position()) * SCORE_LOST_PER_SQUARED_UNIT, 100.0f);
    if (_score > POINT_BLANK_SCORE) return true;
    if (_score < LONG_SHOT_SCORE || !Util::AngleAvailable(p, p.Position(), goal, SHOOT_ANGLE)) return false;
    // At 15 units the score is about 86: with a free cone the shot is taken, unless the teammate
    // is calling for the ball.
    return _score > SURE_SCORE || !Decorater::Run(p);
}

}  // namespace brimbo
